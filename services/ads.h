#pragma once
// The advertising, rating and push services as the game uses them.
namespace game {

class Game;

class Ads {
 public:
  explicit Ads(Game& g) : g(g) {}
  void BannerAdsInit();
  void showSmartBanner();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void VideoAdsInit();
  void VideoAdRequestFun();
  void VideoAdShowFun();
  void VideoAdBreakFun();
  void RatePromptInit();
  void showRatingsPageNow();
  void PushInit();
  bool videoSupported() const { return false; }

 private:
  Game& g;
};

}  // namespace game
