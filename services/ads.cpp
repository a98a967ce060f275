// The banner and the interstitial.
#include "services/ads.h"

#include <spdlog/spdlog.h>

#include "device/ads_banner.h"
#include "shared/run.h"

namespace game {

// The retry callbacks capture `this` and read `g` when they run, not here. `g` is declared after
// the three retries and so is set last; nothing may fire a retry during construction.
Ads::Ads(Run& g)
    : bannerRetry([this] { showSmartBanner(); }),
      interstitialRetry([this] { preloadInterstitialAd(); }),
      videoRetry([this] { VideoAdRequestFun(); }),
      g(g) {}

// Each handler goes through `g.stage.run`, so it runs as stage work. The inner lambdas hold the
// event by reference, so the stage must call them before the notice returns.
void Ads::BannerAdsInit() {
  platform::BannerAds& ads = g.services.bannerAds;
  if (!ads.supported()) return;
  ads.init(ShellFields::bta);
  ads.failedToReceive.subscribe("onFailedToReceiveAd", [this](const platform::AdFailure& e) {
    g.stage.run([&] { onFailedToReceiveAd(e); });
  });
  ads.received.subscribe("onReceivedAd", [this](const platform::AdReceived& e) {
    g.stage.run([&] { onReceivedAd(e); });
  });
  ads.screenPresented.subscribe("onPresentScreen", [this] { g.stage.run([&] { onPresentScreen(); }); });
  ads.screenDismissed.subscribe("onDismissScreen", [this] { g.stage.run([&] { onDismissScreen(); }); });
  ads.leftApplication.subscribe("onLeaveApplication", [this] { g.stage.run([&] { onLeaveApplication(); }); });
}

void Ads::showSmartBanner() {
  platform::BannerAds& ads = g.services.bannerAds;
  if (!ads.supported()) return;
  // This method is also the retry's own action. Dropping a waiting retry keeps one request from
  // being followed by a second; the failure count stays, so the waits go on growing.
  bannerRetry.cancel(g.stage.timers());
  ads.showBanner();
}

void Ads::preloadInterstitialAd() {
  platform::BannerAds& ads = g.services.bannerAds;
  if (!ads.supported()) return;
  interstitialRetry.cancel(g.stage.timers());
  // A throw here ends in the trace and is not counted as a failure, so it schedules no retry.
  try {
    ads.loadInterstitial(ShellFields::ita, false);
  } catch (const std::exception& e) {
    spdlog::debug("[ads] no interstitial is loading: {}", e.what());
  }
}

void Ads::showPendingInterstitial() {
  platform::BannerAds& ads = g.services.bannerAds;
  // With nothing ready the level entry simply goes on; no load is started from here.
  if (ads.supported() && ads.interstitialReady()) ads.showInterstitial();
}

void Ads::onFailedToReceiveAd(const platform::AdFailure& e) {
  display::Timers& timers = g.stage.timers();
  if (e.kind == platform::AdKind::Interstitial) {
    spdlog::debug("[ads] no interstitial received: {}", e.reason);
    interstitialRetry.failed(timers);
  } else {
    spdlog::debug("[ads] no banner received: {}", e.reason);
    // Outside game time a banner failure is neither counted nor retried. `banner_new` tests the
    // same flag before it asks for a banner again.
    if (g.main.gametimeStart) bannerRetry.failed(timers);
  }
}

void Ads::onReceivedAd(const platform::AdReceived& e) {
  // The kind picks which counter starts over: a banner that arrives leaves the interstitial's
  // waits as they were.
  bool interstitial = e.kind == platform::AdKind::Interstitial;
  spdlog::debug("[ads] Received ad:{}:{}x{}", interstitial, e.width, e.height);
  (interstitial ? interstitialRetry : bannerRetry).succeeded(g.stage.timers());
}

void Ads::onPresentScreen() { spdlog::debug("[ads] Screen Presented."); }

void Ads::onDismissScreen() {
  spdlog::debug("[ads] Screen Dismissed.");
  preloadInterstitialAd();  // the next level entry finds one ready
}

void Ads::onLeaveApplication() { spdlog::debug("[ads] Leave Application."); }

}  // namespace game
