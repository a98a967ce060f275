// Races of the one input lock and the short waits, found by playing level one by hand: a page's
// pending wait after the page was closed, and the load panel's lock against what the level does
// while the panel runs.
#include <gtest/gtest.h>

#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

const std::string kChooseLevelOne = "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                                    "tap LevelSelectMc.l1\n";

class Races : public ::testing::Test {
 protected:
  void SetUp() override { g.play(std::string(PlayedGame::kToCarousel) + kChooseLevelOne + "settle\n" + PlayedGame::kPlay); }
  void flags(std::initializer_list<int> on) {
    g.driver().stage().run([&] {
      for (int f : on) g.room().ClassRef->HitProcessArr.set(f, 1);
    });
  }
  void give(std::initializer_list<int> items) {
    g.driver().stage().run([&] {
      auto& R = *g.room().ClassRef;
      for (int n : items) R.ObjectTakeArr.set(n, 1), R.array.insert(R.array.begin(), n);
      g.room().inventory.funloop();
    });
  }
  void homeAndChooseAgain() {
    g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n" + kChooseLevelOne);
  }
  PlayedGame g;
};

// Page a5 waits 300 ms after its first item before it wants the second; closing it in between
// must leave spot 25's own target in place.
TEST_F(Races, AClosedPagesPendingWaitDoesNotReplaceTheSpotsTarget) {
  give({11, 1, 23});
  g.play("tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n");
  g.play("tap level.Clip5.m25\nsettle\ninspect 23\nsettle\ndrag 1 level.InWind.in_5.hitMc\nwait 100\n"
         "tap level.CloseBtn\nsettle\n");
  EXPECT_EQ(g.state()["flags"][40], 1) << "the page took the first item";
  g.play("drag 11 level.Clip5.m25.m25_1.hitMc\nsettle\n");
  EXPECT_EQ(g.state()["flags"][24], 1) << "spot 25 still takes item 11";
}

// View 1's water already runs: its hook unlocks input while the level is set up under the
// load panel; the panel must still keep the player out until it has finished.
TEST_F(Races, TheLoadPanelKeepsInputLockedWhateverTheLevelDoesMeanwhile) {
  flags({8, 9});
  homeAndChooseAgain();
  g.play("wait 100\n");
  EXPECT_TRUE(g.state()["locked"]) << "locked while the load panel runs";
  g.play("tap SelectionMc.loadbtn\nwait 100\nexpect-clip SelectionMc label a1\nsettle\n");
  EXPECT_FALSE(g.state()["locked"]);
  g.play("tap SelectionMc.loadbtn\nsettle\nexpect-clip SelectionMc label a2\n");
}

// Leaving with spot 24 open after the lantern was taken: the reopened spot's own unlock comes
// while the panel runs, and a tap on Continue then must not go through.
TEST_F(Races, AReopenedSpotsUnlockDoesNotOpenTheLoadPanelEarly) {
  flags({40});
  g.play("tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n"
         "tap level.Clip5.m24\nsettle\ntap level.Clip5.m24.m24_1.obj23_0\nsettle\n");
  ASSERT_EQ(g.state()["spot"], 24);
  homeAndChooseAgain();
  g.play("wait 100\n");
  EXPECT_TRUE(g.state()["locked"]);
  g.play("tap SelectionMc.loadbtn\nwait 100\nexpect-clip SelectionMc label a1\n");
  EXPECT_EQ(g.state()["ads"]["interstitials"], 0);
}

// A lock that an animation takes after the panel's lock is not ended by the panel's end.
TEST_F(Races, ThePanelsEndLeavesALaterLockInPlace) {
  homeAndChooseAgain();
  g.play("wait 100\n");
  g.driver().stage().run([&] { g.room().lock.DisabledFunc("an animation"); });
  g.play("wait 1500\n");
  EXPECT_TRUE(g.state()["locked"]) << "the animation's lock outlives the panel";
  g.driver().stage().run([&] { g.room().lock.EnabledFunc("the animation's end"); });
  EXPECT_FALSE(g.state()["locked"]);
}

}  // namespace
