// The connectivity gate: play stops behind a dialog while no network interface is active.
#include "services/internet_class.h"
#include "tests/services/service_game.h"

namespace {

using platform::NetworkInterface;
using services_testing::ServiceGame;

class Connectivity : public ServiceGame {
 protected:
  void SetUp() override { launch(); }
};

TEST_F(Connectivity, OfflineDuringPlayPausesBehindTheDialogUntilTheConnectionReturns) {
  reachGameScreen();
  playLevelOne();
  wait(1500);
  // These values are the marks for both halves of the test: they must be unchanged after the
  // pause, then the time must have fallen and the score risen once play goes on.
  double time = clock().TtimeCnt;
  int score = clock().Tscore;
  int sounds = stage.soundStops();

  // No tick lies between this call and the check, so the pause has to be set within the network's
  // own notice.
  network.allDown();
  EXPECT_TRUE(M().gameInterPause) << "the pause starts at once";
  // 900 ms and then 200 ms more put the two checks on either side of the one-second delay.
  wait(900);
  EXPECT_FALSE(shown("popUp")) << "the dialog waits a second";
  wait(200);
  EXPECT_TRUE(shown("popUp"));
  EXPECT_EQ(stage.soundStops(), sounds + 1);
  wait(5000);
  EXPECT_EQ(clock().TtimeCnt, time);
  EXPECT_EQ(clock().Tscore, score);

  // Counted just before the connection returns, so that only the request it causes makes the
  // difference of one.
  int banners = banner.bannerRequests;
  network.allUp();
  EXPECT_FALSE(shown("popUp"));
  EXPECT_FALSE(M().gameInterPause);
  EXPECT_EQ(banner.bannerRequests, banners + 1) << "the banner is asked for again";
  wait(2100);
  EXPECT_LT(clock().TtimeCnt, time);
  EXPECT_GT(clock().Tscore, score);
}

TEST_F(Connectivity, AConnectionBackWithinTheSecondShowsNoDialog) {
  reachGameScreen();
  network.allDown();
  wait(500);
  network.allUp();
  // Long enough to pass the moment at which the dialog was due, which shows that its wait was
  // called off and not merely unfinished.
  wait(2000);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_FALSE(M().gameInterPause);
}

TEST_F(Connectivity, OfflineBeforeTheGameScreenChangesNothingUntilItIsShown) {
  settle();
  network.allDown();
  wait(2000);
  EXPECT_FALSE(M().gameInterPause);
  tap("play_btn");
  settle();
  tap("next_btns");  // the game screen tests the network when it starts
  EXPECT_TRUE(M().gameInterPause);
  // The dialog's second runs from the game screen's own test, not from the loss of the network two
  // seconds and more earlier.
  wait(1100);
  EXPECT_TRUE(shown("popUp"));
}

TEST_F(Connectivity, TheDialogsButtonEndsTheApp) {
  reachGameScreen();
  network.allDown();
  wait(1100);
  tap("popUp.okBtn");
  EXPECT_TRUE(device.exitRequested());
}

// One row of the table below. The first list sets hasWifi to the value before, and the second must
// turn it into the value after.
struct Listing {
  const char* what;
  bool supported;
  std::vector<NetworkInterface> interfaces;
  bool before, after;  // hasWifi before and after the test
};
void PrintTo(const Listing& c, std::ostream* os) { *os << c.what; }

class InterfaceLists : public ServiceGame, public ::testing::WithParamInterface<Listing> {};

TEST_P(InterfaceLists, AnyActiveInterfaceConnects) {
  const Listing& l = GetParam();
  launch();
  reachGameScreen();
  // No tick passes between the two lists, so the dialog's delay from an offline first list cannot
  // run out before the second one is read.
  network.setInterfaces({{"wlan0", l.before}});  // the test before this one
  // Must come before the list, which is judged as soon as it is set: in the unlisted row, an
  // inactive eth0 would otherwise count as offline.
  network.isSupported = l.supported;
  network.setInterfaces(l.interfaces);
  EXPECT_EQ(game->internet.hasWifi, l.after);
  wait(1100);
  EXPECT_EQ(shown("popUp"), !l.after);
}

// An empty list and an unsupported query say nothing about the connection, so hasWifi keeps its
// value. That is why the empty list stands here twice, once for each value before. The row names
// use underscores because GoogleTest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Gate, InterfaceLists,
    ::testing::Values(Listing{"first_inactive_then_active", true, {{"eth0", false}, {"wlan0", true}}, false, true},
                      Listing{"active_then_inactive", true, {{"eth0", true}, {"wlan0", false}}, false, true},
                      Listing{"all_inactive", true, {{"eth0", false}, {"wlan0", false}}, true, false},
                      Listing{"empty_list_keeps_connected", true, {}, true, true},
                      Listing{"empty_list_keeps_offline", true, {}, false, false},
                      Listing{"unlisted_keeps_connected", false, {{"eth0", false}}, true, true}),
    [](auto& info) { return std::string(info.param.what); });

}  // namespace
