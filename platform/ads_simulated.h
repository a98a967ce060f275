#pragma once
// Advertising services that deliver the game's own simulated ads (drawn by AdScreen): a
// request is answered after a short load, with an ad when `fills` says so at that moment.
// The desktop uses them as they are; the fakes count the calls and decide the fill.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "device/ads_banner.h"
#include "platform/ads_screen.h"
#include "device/ads_video.h"

namespace platform {

class Network;

using AdDelivery = std::function<bool()>;

// Fills while the network has an active interface (or cannot tell).
AdDelivery whileOnline(Network& network);

struct AdTimings {
  double loadMs = 1500;                        // from a request to its answer
  int interstitialSeconds = 0;                 // 0: an interstitial stays until it is closed
  int videoSeconds = AdScreen::kVideoSeconds;  // a video closes by itself after its countdown
};

class SimulatedBannerAds : public BannerAds {
 public:
  static constexpr int kBannerWidth = 468, kBannerHeight = 44;

  SimulatedBannerAds(AdScreen& screen, AdDelivery fills, AdTimings timings = {});
  void init(const std::string& adUnit) override;
  void showBanner() override;
  void loadInterstitial(const std::string& adUnit, bool showWhenLoaded) override;
  bool interstitialReady() const override { return ready_; }
  void showInterstitial() override;
  void reset();  // a new run of the app: nothing loaded, nobody listening

 private:
  void bannerAnswer();
  void interstitialAnswer(bool showWhenLoaded);

  AdScreen& screen_;
  AdDelivery fills_;
  AdTimings timings_;
  bool bannerLoading_ = false, interstitialLoading_ = false, ready_ = false;
};

class SimulatedVideoAds : public VideoAds {
 public:
  SimulatedVideoAds(AdScreen& screen, AdDelivery fills, AdTimings timings = {});
  void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) override;
  void request(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;
  void reset();

 private:
  void answer(const std::string& zoneId);

  AdScreen& screen_;
  AdDelivery fills_;
  AdTimings timings_;
  std::string zone_;  // the configured zone; empty until configured
  std::set<std::string> loading_;
  std::map<std::string, std::shared_ptr<const VideoAd>> loaded_;  // by zone, not yet shown
  int serial_ = 0;
};

}  // namespace platform
