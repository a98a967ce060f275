// The video advertisement: one for the hint, one in every advertising break.
#include <spdlog/spdlog.h>

#include "device/ads_video.h"
#include "services/ads.h"
#include "services/walk_class.h"
#include "shared/run.h"

namespace game {

namespace {

// No default case, so a compiler can point out an event type added later; "?" covers a value
// outside the list.
const char* eventName(platform::VideoEvent::Type t) {
  using Type = platform::VideoEvent::Type;
  switch (t) {
    case Type::Clicked: return "clicked";
    case Type::Expiring: return "expiring";
    case Type::InAppPurchase: return "in-app purchase";
    case Type::LeftApplication: return "left the application";
    case Type::Opened: return "opened";
    case Type::Closed: return "closed";
    case Type::RequestFilled: return "request filled";
    case Type::RequestNotFilled: return "request not filled";
  }
  return "?";
}

}  // namespace

void Ads::VideoAdsInit() {
  ShellFields& M = g.main;
  // Set even when video is unsupported: `VideoAdRequestFun` then still has a client to ask, and
  // catches its throw. The options are filled in and the handler subscribed before `configure`
  // uses or needs them.
  M.videoClient = &g.services.videoAds;
  M.options.consentRequired = true;
  M.options.consent = "0";
  if (!M.videoClient->supported()) return;
  M.videoClient->event.subscribe("onVideoAdEvent", [this](const platform::VideoEvent& e) {
    g.stage.run([&] { onVideoAdEvent(e); });
  });
  M.cur_app_id = ShellFields::android_app_id;
  M.cur_video_zone = ShellFields::android_video_zone;
  M.videoClient->configure(M.options, M.cur_app_id, M.cur_video_zone);
}

// Made without asking for support first: a client that cannot take the request throws, and
// then no request was made.
void Ads::VideoAdRequestFun() {
  ShellFields& M = g.main;
  // Whoever asks, a waiting retry is dropped so that two requests do not follow each other; its
  // failure count is kept.
  videoRetry.cancel(g.stage.timers());
  if (!M.videoClient) return;
  try {
    M.videoClient->request(ShellFields::android_video_zone);
  } catch (const std::exception& e) {
    spdlog::debug("[ads] no video requested: {}", e.what());
  }
}

// Checks neither the pause nor support; `playVideo` does both before it calls this.
void Ads::VideoAdShowFun() {
  ShellFields& M = g.main;
  if (M.videoClient && M.interstitialVideoAd) M.videoClient->show(*M.interstitialVideoAd);
}

// A break under the offline pause, or with no ad held, passes without a video.
void Ads::VideoAdBreakFun() {
  ShellFields& M = g.main;
  if (!M.gameInterPause && videoSupported() && M.interstitialVideoAd) M.videoClient->show(*M.interstitialVideoAd);
}

bool Ads::videoSupported() const { return g.main.videoClient && g.main.videoClient->supported(); }

void Ads::onVideoAdEvent(const platform::VideoEvent& e) {
  using Type = platform::VideoEvent::Type;
  ShellFields& M = g.main;
  if (e.ad) {
    M.zoneStr = e.ad->zoneId;
    // An ad from another zone updates `zoneStr` but does not replace the one held for showing.
    if (M.zoneStr == ShellFields::android_video_zone) M.interstitialVideoAd = e.ad;
  } else if (e.zone) {
    M.zoneStr = e.zone->id;
  }
  spdlog::debug("[ads] video {} in zone {}", eventName(e.type), M.zoneStr);
  switch (e.type) {
    case Type::Closed:
      // Cleared before the new request, so an answer that comes within the call is not
      // overwritten.
      M.RequestFilled = false;
      VideoAdRequestFun();
      // The hint's own video: its walkthrough follows.
      if (M.Hint_clicked && !M.screenDismiss) {
        // While this is set, `playVideo` opens the walkthrough without another video, and later
        // closings, such as a break's, skip this block.
        M.screenDismiss = true;
        M.no_Clicked = false;
        M.FrameClip->get("watch_vid").hide();
        M.Hint_clicked = false;
        g.walk.openWalkthrough();
      }
      break;
    case Type::RequestFilled:
      if (M.interstitialVideoAd) M.RequestFilled = true;
      videoRetry.succeeded(g.stage.timers());
      break;
    case Type::RequestNotFilled:
      // Cleared first because an initial failure asks again from within `failed`. Later ones wait:
      // the seventh 32 s, the eighth 60 s, since 64 s is over the limit.
      M.RequestFilled = false;
      videoRetry.failed(g.stage.timers());
      break;
    default:
      break;
  }
}

}  // namespace game
