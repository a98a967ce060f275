#pragma once
// The advertising, rating and push services as the game uses them: the banner, the
// interstitial on entering a level, the video of the hint and of every advertising break, the
// rate-this-app prompt and push registration. Every event is written to the debug trace.
#include <string>

#include "services/retry_backoff.h"

namespace platform {
struct AdFailure;
struct AdReceived;
struct VideoEvent;
struct PushNotification;
struct PushError;
class RatingPrompt;
}  // namespace platform

namespace game {

struct Run;

class Ads {
 public:
  explicit Ads(Run& g);

  // ---- banner and interstitial ----
  void BannerAdsInit();
  void showSmartBanner();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void onFailedToReceiveAd(const platform::AdFailure& e);
  void onReceivedAd(const platform::AdReceived& e);
  void onPresentScreen();
  void onDismissScreen();
  void onLeaveApplication();

  // ---- video ----
  void VideoAdsInit();
  void VideoAdRequestFun();
  void VideoAdShowFun();
  void VideoAdBreakFun();
  void onVideoAdEvent(const platform::VideoEvent& e);
  bool videoSupported() const;

  // ---- rating prompt ----
  void RatePromptInit();
  void onInvoke();
  void showRatingsPageNow();
  void onRate();
  void onLater();
  void onNever();
  void onNetworkUnavailable();
  void onPromptShown();

  // ---- push ----
  void PushInit();
  void setupPushService();
  void onAlertDismissed(const std::string& alert);
  void onPushNotification(const platform::PushNotification& n);  // in the foreground, or resumed from one
  void onTokenRegistered(const std::string& token);
  void onRegistrationFailed(const platform::PushError& e);

  // Failed and unfilled requests are made again through these.
  RetryBackoff bannerRetry, interstitialRetry, videoRetry;

 private:
  Run& g;
  platform::RatingPrompt* ratePrompt_ = nullptr;  // created at start-up when the device has one
};

}  // namespace game
