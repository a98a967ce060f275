// The banner from the start of play on, and the interstitial on entering a level.
#include "tests/services/service_game.h"

namespace {

using platform::AdScreen;
using services_testing::ServiceGame;

class BannerAndInterstitial : public ServiceGame {
 protected:
  // The fill is set before the launch, so that requests made during start-up are answered with ads
  // as well.
  void SetUp() override {
    banner.fill = true;
    launch();
  }
  int interstitials() { return screen.shownCount(AdScreen::Kind::Interstitial); }
  // Leaves the interstitial open, unlike playLevelOne, so that the tests can look at it.
  void chooseLevelOne() {
    for (int i = 0; i < 3; ++i) tap("LevelSelectMc.RArr");
    tap("LevelSelectMc.l1");
    settle();
  }
  // A full-screen ad has to be closed first, or it takes these taps.
  void home() {
    tap("SelectionMc.hm_btn");
    tap("HomeMc.hmeYesBtn");
    settle();
  }
};

TEST_F(BannerAndInterstitial, TheBannerComesWithTheGameScreenAndStays) {
  settle();
  tap("play_btn");
  settle();
  wait(5000);
  EXPECT_EQ(banner.bannerRequests, 0) << "not before play has started";
  tap("next_btns");
  EXPECT_EQ(banner.bannerRequests, 1);
  wait(600);
  EXPECT_TRUE(screen.bannerShown());
  chooseLevelOne();
  // The button is still shown as a clip, so the checks in tap pass, but the ad above it receives
  // the pointer.
  tap("SelectionMc.hm_btn");
  EXPECT_FALSE(shown("HomeMc")) << "the interstitial covers the game";
  tap("ad.closeBtn");
  home();
  EXPECT_TRUE(screen.bannerShown());
}

TEST_F(BannerAndInterstitial, ABannerRefusedBeforePlayIsNotAskedForAgain) {
  banner.fill = false;
  settle();
  stage.run([&] { ads().showSmartBanner(); });
  wait(120000);
  EXPECT_EQ(banner.bannerRequests, 1);
}

TEST_F(BannerAndInterstitial, EachLevelEntryShowsTheInterstitialThatLoadedSinceTheLast) {
  reachGameScreen();
  chooseLevelOne();
  ASSERT_TRUE(screen.fullScreenShowing()) << "shown when the load panel opens";
  EXPECT_EQ(interstitials(), 1);
  size_t loads = banner.interstitialLoads.size();
  tap("ad.closeBtn");
  EXPECT_EQ(banner.interstitialLoads.size(), loads + 1) << "the next one loads at once";
  EXPECT_FALSE(M().inputLocked());

  // The load begun by closing the ad is still pending, so turning the fill off now makes that load
  // fail.
  banner.fill = false;  // the next one does not arrive
  home();
  chooseLevelOne();
  EXPECT_FALSE(screen.fullScreenShowing());
  EXPECT_EQ(interstitials(), 1);

  banner.fill = true;
  wait(5000);  // a retry delivers it
  home();
  chooseLevelOne();
  EXPECT_EQ(interstitials(), 2);
  // Nobody taps here, unlike the desktop's interstitial, which stays until its button is pressed.
  wait(4100);  // the fake's interstitial closes by itself
  EXPECT_FALSE(screen.fullScreenShowing());
}

}  // namespace
