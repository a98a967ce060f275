// The desktop's simulated ads: delivered while the machine is online, drawn above the game,
// a video counting down its seconds and closing by itself.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "platform/ads_simulated.h"
#include "platform/fake_services.h"
#include "tests/services/service_game.h"

namespace {

using platform::AdScreen;
using platform::VideoEvent;
using Type = VideoEvent::Type;

// Runs both ad services on a stage of its own, so a minute of waiting costs only ticks. The screen
// is detached in the destructor's body, while the stage it is attached to still exists.
class AdSimulation : public ::testing::Test {
 protected:
  AdSimulation() { screen.attach(stage, services_testing::art()); }
  ~AdSimulation() override { screen.detach(); }
  // Ticks whole frames until the time has passed. The small tolerance keeps a rounding error in
  // the summed clock from costing one more frame.
  void wait(double ms) {
    double end = stage.now() + ms;
    while (stage.now() + 1e-9 < end) stage.tick();
  }

  // The order of these members matters: the banner and video services are built from the screen
  // and the network, so those come first and are destroyed last.
  display::Stage stage{services_testing::art().fps()};
  platform::FakeNetwork network;
  AdScreen screen;
  platform::SimulatedBannerAds banner{screen, platform::whileOnline(network)};
  platform::SimulatedVideoAds video{screen, platform::whileOnline(network)};
};

TEST_F(AdSimulation, DeliversWhileOnlineAfterAShortLoad) {
  std::vector<platform::AdKind> failed, received;
  banner.failedToReceive.subscribe("t", [&](auto& e) { failed.push_back(e.kind); });
  banner.received.subscribe("t", [&](auto& e) { received.push_back(e.kind); });

  // The network is taken down before the requests. They are unanswered at 1400 ms and have failed
  // by 1600 ms, which brackets the length of the load.
  network.allDown();
  banner.showBanner();
  banner.loadInterstitial("unit", false);
  wait(1400);
  EXPECT_TRUE(failed.empty() && received.empty()) << "still loading";
  wait(200);
  // The vectors compare order too: the banner was asked for first and is answered first.
  EXPECT_EQ(failed, (std::vector{platform::AdKind::Banner, platform::AdKind::Interstitial}));
  EXPECT_FALSE(screen.bannerShown());
  EXPECT_FALSE(banner.interstitialReady());

  network.allUp();
  banner.showBanner();
  banner.loadInterstitial("unit", false);
  wait(1600);
  EXPECT_EQ(received, (std::vector{platform::AdKind::Banner, platform::AdKind::Interstitial}));
  EXPECT_TRUE(screen.bannerShown());
  EXPECT_TRUE(banner.interstitialReady());

  int dismissed = 0;
  banner.screenDismissed.subscribe("t", [&] { ++dismissed; });
  banner.showInterstitial();
  ASSERT_TRUE(screen.fullScreenShowing());
  wait(60000);
  EXPECT_TRUE(screen.fullScreenShowing()) << "the desktop's interstitial waits for its close button";
  // The centre is read before the press, because the release takes the ad and its button off the
  // screen.
  display::Point close = screen.fullScreen()->get("closeBtn").bounds().centre();
  stage.pointerDown(close);
  stage.pointerUp(close);
  EXPECT_FALSE(screen.fullScreenShowing());
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(screen.bannerShown()) << "the banner stays";
}

TEST_F(AdSimulation, AVideoCountsDownClosesByItselfAndShowsOnce) {
  EXPECT_THROW(video.request("zone"), platform::ServiceError) << "not configured yet";
  video.configure({}, "app", "zone");
  std::vector<Type> events;
  std::shared_ptr<const platform::VideoAd> ad;
  // Keeps the type of every event, and the ad from those that carry one. The shared pointer holds
  // on to it for the two calls of show below.
  video.event.subscribe("t", [&](const VideoEvent& e) {
    events.push_back(e.type);
    if (e.ad) ad = e.ad;
  });
  // This zone was not among those configured, so the request is answered with RequestNotFilled and
  // does not throw as it did before configure.
  video.request("elsewhere");
  video.request("zone");
  wait(1600);
  EXPECT_EQ(events, (std::vector{Type::RequestNotFilled, Type::RequestFilled}));
  ASSERT_TRUE(ad);

  video.show(*ad);
  ASSERT_TRUE(screen.fullScreenShowing());
  std::vector<std::string> counts;
  // The text is read before each second passes: 5 at the start, 1 after four seconds, and the
  // fifth wait closes the video.
  for (int s = 0; s < AdScreen::kVideoSeconds; ++s) {
    counts.push_back(screen.fullScreen()->get("countTxt").text());
    wait(1000);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_FALSE(screen.fullScreenShowing());
  EXPECT_EQ(events, (std::vector{Type::RequestNotFilled, Type::RequestFilled, Type::Opened, Type::Closed}));

  video.show(*ad);
  EXPECT_FALSE(screen.fullScreenShowing()) << "a video is shown once";
  EXPECT_EQ(screen.shownCount(AdScreen::Kind::Video), 1);
}

}  // namespace
