/*
 * Answers ad requests after a wait on the screen's clock, asks the fill function only when that
 * wait ends, and reports the outcome through signals. If the screen takes no wait, the answer
 * comes at once, inside the request call, so a listener can hear it before the request returns.
 * Loading marks drop a repeated request while one is pending. A loaded interstitial or video is
 * used up only once the screen agrees to show it. Waits and close callbacks hold a bare this, so
 * the services must outlive them.
 */
#include "platform/ads_simulated.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "device/services.h"

namespace platform {

// The returned function keeps a reference, so the network must outlive it. An empty interface list
// on a supported network means no fill.
AdDelivery whileOnline(Network& network) {
  return [&network] {
    if (!network.supported()) return true;
    auto list = network.interfaces();
    return std::any_of(list.begin(), list.end(), [](auto& i) { return i.active; });
  };
}

// ---- banner and interstitial ----

SimulatedBannerAds::SimulatedBannerAds(AdScreen& screen, AdDelivery fills, AdTimings timings)
    : screen_(screen), fills_(std::move(fills)), timings_(timings) {}

void SimulatedBannerAds::init(const std::string& adUnit) { spdlog::debug("[sim-ads] banner service for {}", adUnit); }

void SimulatedBannerAds::showBanner() {
  if (bannerLoading_) return;  // the answer on its way serves this request too
  bannerLoading_ = true;
  if (!screen_.after(timings_.loadMs, [this] { bannerAnswer(); })) bannerAnswer();
}

void SimulatedBannerAds::bannerAnswer() {
  // Cleared before the signals, so a listener may ask for the next banner from its handler.
  bannerLoading_ = false;
  if (fills_() && screen_.showBanner())
    received.emit({AdKind::Banner, kBannerWidth, kBannerHeight});
  else
    failedToReceive.emit({AdKind::Banner, "no banner ad to show"});
}

void SimulatedBannerAds::loadInterstitial(const std::string&, bool showWhenLoaded) {
  if (ready_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  if (!screen_.after(timings_.loadMs, [this, showWhenLoaded] { interstitialAnswer(showWhenLoaded); }))
    interstitialAnswer(showWhenLoaded);
}

void SimulatedBannerAds::interstitialAnswer(bool showWhenLoaded) {
  interstitialLoading_ = false;
  if (!fills_()) {
    failedToReceive.emit({AdKind::Interstitial, "no interstitial ad to show"});
    return;
  }
  // Set before the signal, so a listener may show the ad at once; the showInterstitial call below
  // then finds ready_ false and does nothing.
  ready_ = true;
  received.emit({AdKind::Interstitial, 800, 480});
  if (showWhenLoaded) showInterstitial();
}

void SimulatedBannerAds::showInterstitial() {
  if (!ready_) return;
  // If the screen refuses, ready_ stays true and the ad can be shown later.
  if (!screen_.showFullScreen(AdScreen::Kind::Interstitial, timings_.interstitialSeconds,
                              [this] { screenDismissed.emit(); }))
    return;
  ready_ = false;
  screenPresented.emit();
}

void SimulatedBannerAds::reset() {
  bannerLoading_ = interstitialLoading_ = ready_ = false;
  failedToReceive.clear();
  received.clear();
  screenPresented.clear();
  screenDismissed.clear();
  leftApplication.clear();
}

// ---- video ----

SimulatedVideoAds::SimulatedVideoAds(AdScreen& screen, AdDelivery fills, AdTimings timings)
    : screen_(screen), fills_(std::move(fills)), timings_(timings) {}

void SimulatedVideoAds::configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) {
  spdlog::debug("[sim-ads] video service for {}, zone {}, consent required {}", appId, zoneId, options.consentRequired);
  zone_ = zoneId;
}

void SimulatedVideoAds::request(const std::string& zoneId) {
  if (zone_.empty()) throw ServiceError("the video client is not configured");
  if (!loading_.insert(zoneId).second) return;
  if (!screen_.after(timings_.loadMs, [this, zoneId] { answer(zoneId); })) answer(zoneId);
}

void SimulatedVideoAds::answer(const std::string& zoneId) {
  loading_.erase(zoneId);
  if (zoneId != zone_ || !fills_()) {
    event.emit({VideoEvent::Type::RequestNotFilled, nullptr, VideoZone{zoneId}});
    return;
  }
  // reset() leaves serial_ running, so old ads never match new ones. If ad 2 replaces ad 1 in the
  // same zone, show() ignores ad 1.
  auto ad = std::make_shared<const VideoAd>(VideoAd{zoneId, ++serial_});
  loaded_[zoneId] = ad;
  event.emit({VideoEvent::Type::RequestFilled, ad, VideoZone{zoneId}});
}

void SimulatedVideoAds::show(const VideoAd& ad) {
  auto it = loaded_.find(ad.zoneId);
  if (it == loaded_.end() || it->second->serial != ad.serial) {
    spdlog::debug("[sim-ads] video {} was shown already or never delivered", ad.serial);
    return;
  }
  // This copy keeps the ad alive after the erase below and until the Closed event has been sent.
  std::shared_ptr<const VideoAd> shown = it->second;
  auto closed = [this, shown] { event.emit({VideoEvent::Type::Closed, shown, VideoZone{shown->zoneId}}); };
  if (!screen_.showFullScreen(AdScreen::Kind::Video, timings_.videoSeconds, closed)) return;
  loaded_.erase(it);
  event.emit({VideoEvent::Type::Opened, shown, VideoZone{shown->zoneId}});
}

void SimulatedVideoAds::reset() {
  zone_.clear();
  loading_.clear();
  loaded_.clear();
  event.clear();
}

}  // namespace platform
