#pragma once
// Scriptable advertising services for tests and the headless driver: the simulated ads with
// the fill chosen by the test (none unless it says so), every call counted, and a switch for
// a device without the service. An ad on screen closes by itself after a few seconds of
// virtual time, or by a tap on its close button.
#include <string>
#include <vector>

#include "platform/ads_simulated.h"

namespace platform {

inline constexpr AdTimings kFakeAdTimings{.loadMs = 500, .interstitialSeconds = 4, .videoSeconds = AdScreen::kVideoSeconds};

class FakeBannerAds : public SimulatedBannerAds {
 public:
  explicit FakeBannerAds(AdScreen& screen) : SimulatedBannerAds(screen, [this] { return fill; }, kFakeAdTimings) {}
  bool supported() const override { return isSupported; }
  void init(const std::string& adUnit) override {
    inits.push_back(adUnit);
    SimulatedBannerAds::init(adUnit);
  }
  void showBanner() override {
    ++bannerRequests;
    SimulatedBannerAds::showBanner();
  }
  void loadInterstitial(const std::string& adUnit, bool showWhenLoaded) override {
    interstitialLoads.push_back(adUnit);
    if (throwOnLoad) throw ServiceError("the service refused to load");
    SimulatedBannerAds::loadInterstitial(adUnit, showWhenLoaded);
  }

  bool isSupported = true;
  bool fill = false;         // an answer delivers an ad
  bool throwOnLoad = false;  // loading an interstitial throws
  std::vector<std::string> inits, interstitialLoads;
  int bannerRequests = 0;
};

class FakeVideoAds : public SimulatedVideoAds {
 public:
  struct Configured {
    VideoOptions options;
    std::string appId, zoneId;
  };
  explicit FakeVideoAds(AdScreen& screen) : SimulatedVideoAds(screen, [this] { return fill; }, kFakeAdTimings) {}
  bool supported() const override { return isSupported; }
  void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) override {
    configured.push_back({options, appId, zoneId});
    SimulatedVideoAds::configure(options, appId, zoneId);
  }
  void request(const std::string& zoneId) override {
    requests.push_back(zoneId);
    SimulatedVideoAds::request(zoneId);
  }
  void show(const VideoAd& ad) override {
    shows.push_back(ad.serial);
    SimulatedVideoAds::show(ad);
  }

  bool isSupported = true;
  bool fill = false;
  std::vector<Configured> configured;
  std::vector<std::string> requests;  // also the ones that threw
  std::vector<int> shows;             // serials of the videos the game asked to show
};

}  // namespace platform
