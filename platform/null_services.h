/*
 * Implements the device interfaces with empty bodies and fixed answers: false, an empty string or
 * an empty list. No class here has a field, so calls leave no trace and one object can serve many
 * callers. Asking for a video is the exception, as it throws instead of returning.
 */
#pragma once
// Services for a device that has none of them: each says it is not supported and does
// nothing, so the game skips it.
#include "device/ads_banner.h"
#include "device/ads_video.h"
#include "device/push_client.h"
#include "device/rating_prompt.h"
#include "device/services.h"

namespace platform {

class NullDevice : public Device {
 public:
  bool supported() const override { return false; }
  std::string architecture() const override { return ""; }
  void keepAwake() override {}
  void exitApp() override {}
  // Stays false even after exitApp(), so a loop that ends on this answer alone would not end here.
  bool exitRequested() const override { return false; }
};

class NullBrowser : public Browser {
 public:
  bool supported() const override { return false; }
  // The default argument is repeated because C++ takes it from the static type of the call, not
  // from the overridden method.
  bool openUrl(const std::string&, const std::string& = "_blank") override { return false; }
};

class NullNetwork : public Network {
 public:
  bool supported() const override { return false; }
  std::vector<NetworkInterface> interfaces() override { return {}; }
};

class NullBannerAds : public BannerAds {
 public:
  bool supported() const override { return false; }
  void init(const std::string&) override {}
  void showBanner() override {}
  void loadInterstitial(const std::string&, bool) override {}
  // Code that waits for readiness before showing an interstitial never reaches showInterstitial().
  bool interstitialReady() const override { return false; }
  void showInterstitial() override {}
};

class NullVideoAds : public VideoAds {
 public:
  bool supported() const override { return false; }
  void configure(const VideoOptions&, const std::string&, const std::string&) override {}
  // Callers must ask supported() first or be ready to catch ServiceError.
  void request(const std::string&) override { throw ServiceError("this device has no video advertising"); }
  void show(const VideoAd&) override {}
};

class NullPushClient : public PushClient {
 public:
  bool supported() const override { return false; }
  bool notificationsAvailable() const override { return false; }
  void init(const std::string&, const std::string&, bool) override {}
};

class NullRatingPrompt : public RatingPrompt {
 public:
  bool supported() const override { return false; }
  void create(const RatingPromptTexts&, const RatingConditions&) override {}
  void appLaunched() override {}
  void showRatingsPageNow() override {}
};

}  // namespace platform
