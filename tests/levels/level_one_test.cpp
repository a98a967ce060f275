// Level one's own rules: the socket, the maze, the self-closing spots, the bird, the clue-gated
// locks, and a game saved with a spot open.
#include <gtest/gtest.h>

#include "engine/reset_class.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

// Plays level one through scripted taps, drags and waits, then checks the outcome in the state
// JSON, in the clips on stage and in the progress record. The fixture brings a new game to the
// first view; give() and go() then fill the panel and walk to a view, so a test can start at the
// puzzle it is about. A test's steps share one running game, so what a script changes carries over
// to the steps after it. Maze builds on the same start and goes on to the ball puzzle.
class LevelOne : public ::testing::Test {
 protected:
  void SetUp() override {
    g.play(std::string(PlayedGame::kToCarousel) +
           "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\n" +
           PlayedGame::kPlay);
  }
  state::ProgressRecord& record() { return *g.room().ClassRef; }
  // Puts items into the panel as if they had been picked up.
  void give(std::vector<int> items) {
    g.driver().stage().run([&] {
      for (int n : items) {
        // ObjectTakeArr marks the item as taken, while array holds the panel's order. New items go
        // in front, so give({26, 7}) leaves {7, 26}.
        record().ObjectTakeArr.set(n, 1);
        record().array.insert(record().array.begin(), n);
      }
      g.main().funloop();
    });
  }
  void go(int view) {
    std::string here = g.state()["view"];
    // The view reads like "a4", so its second character gives 4; this works for one-digit views.
    // The count is kept here and not read back after a tap, so a blocked arrow would go unnoticed.
    int at = here[1] - '0';
    for (; at < view; ++at) g.play("tap level.RightBtn\nsettle\n");
    for (; at > view; --at) g.play("tap level.LeftBtn\nsettle\n");
  }
  PlayedGame g;
};

TEST_F(LevelOne, ANewGameStartsWithSpotsThreeAndTwelveClosed) {
  g.play("expect-clip level.Clip1.m3 clickable false\nexpect-clip level.Clip1.m1 clickable true\n");
  go(2);
  g.play("expect-clip level.Clip2.m12 clickable false\nexpect-clip level.Clip2.m11 clickable true\n");
}

TEST_F(LevelOne, TheSocketTakesItsTwoItemsInEitherOrderAndNothingElse) {
  // The second order needs a game of its own, because the first run has used up items 2 and 7 and
  // set flag 7.
  for (auto order : {std::vector<int>{2, 7}, std::vector<int>{7, 2}}) {
    PlayedGame fresh;
    fresh.play(std::string(PlayedGame::kToCarousel) +
               "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\n" +
               PlayedGame::kPlay + "tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n");
    fresh.driver().stage().run([&] {
      auto& R = *fresh.room().ClassRef;
      for (int n : {2, 7, 26}) R.ObjectTakeArr.set(n, 1), R.array.insert(R.array.begin(), n);
      fresh.main().funloop();
    });
    fresh.play("tap level.Clip4.m18\nsettle\ndrag 26 level.Clip4.m18.m18_1.hitMc\nsettle\n");
    EXPECT_EQ(fresh.room().ClassRef->MHitArr[1] + fresh.room().ClassRef->MHitArr[2], 0) << "another item is refused";
    fresh.play("drag " + std::to_string(order[0]) + " level.Clip4.m18.m18_1.hitMc\n");
    // Item 2 fills half 1 and item 7 fills half 2. The same number indexes MHitArr and names the
    // clip, s1 or s2.
    int socket = order[0] == 2 ? 1 : 2;
    EXPECT_EQ(fresh.room().ClassRef->MHitArr[socket], 1);
    // There is no settle between the drag and this check, since settling would run past the short
    // lock. The 400 ms wait below outlasts it.
    EXPECT_TRUE(fresh.state()["locked"]) << "locked while the socket gets ready for the other item";
    fresh.play("expect-clip level.Clip4.m18.m18_1.s" + std::to_string(socket) + " frame 2\nwait 400\n");
    EXPECT_FALSE(fresh.state()["locked"]);
    // Both orders expect 100 here, so this target id is not the number of the one item still
    // wanted.
    EXPECT_EQ(fresh.room().drag.HIT.HIT_ID, 100);
    fresh.play("drag " + std::to_string(order[1]) + " level.Clip4.m18.m18_1.hitMc\nsettle\n");
    EXPECT_EQ(fresh.room().ClassRef->HitProcessArr[7], 1);
    fresh.play("expect-clip level.Clip4.m18.m18_1 label a3\n");
    EXPECT_EQ(fresh.state()["inventory"], json::array({26}));
  }
}

TEST_F(LevelOne, AHalfFilledSocketStaysHalfFilledAfterARelaunch) {
  give({26, 7});
  go(4);
  g.play("tap level.Clip4.m18\nsettle\ndrag 7 level.Clip4.m18.m18_1.hitMc\nsettle\n");
  g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\nrelaunch\n");
  // The load button continues the saved game, where the script in SetUp starts a new one.
  g.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
         "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.loadbtn\nsettle\n");
  EXPECT_EQ(g.state()["spot"], 18) << "the spot that was open opens again";
  g.play("expect-clip level.Clip4.m18.m18_1.s2 frame 2\nexpect-clip level.Clip4.m18.m18_1.s1 frame 1\n");
  EXPECT_EQ(g.room().drag.HIT.HIT_ID, 100) << "and waits for the other half";
  EXPECT_EQ(g.state()["view"], "a4");
  EXPECT_EQ(g.state()["inventory"], json::array({26}));
  // With the spot closed, the thumbnail m18_2 has to show the same filled half as the close-up
  // did.
  g.play("tap level.DownBtn\nsettle\nexpect-clip level.Clip4.m18.m18_2.s2 frame 2\n");
}

TEST_F(LevelOne, SpotFourteenClosesItselfAfter300msWithInputLocked) {
  give({13});
  go(3);
  // 100 ms falls inside the 300 ms delay, so the spot is still open and input locked at the next
  // two checks.
  g.play("tap level.Clip3.m14\nsettle\ndrag 13 level.Clip3.m14.m14_1.hitMc\nwait 100\n");
  EXPECT_TRUE(g.state()["locked"]);
  EXPECT_EQ(g.state()["spot"], 14);
  g.play("settle\n");
  EXPECT_EQ(g.state()["spot"], 0);
  EXPECT_EQ(g.state()["inventory"], json::array({13})) << "the shears come back for the basket";
  g.play("expect-clip level.Clip3.m14.m14_2.obj15_0 clickable true\n");
}

TEST_F(LevelOne, TheBirdFliesOnceAndWaitsWithTheNote) {
  give({16});
  go(3);
  g.play("tap level.Clip3.m13\nsettle\ndrag 16 level.Clip3.m13.m13_1.hitMc\nsettle\n");
  EXPECT_EQ(g.state()["spot"], 0) << "the cage closes the close-up by itself";
  EXPECT_EQ(record().HitProcessArr[16], 1);
  g.play("expect-clip level.Clip3.m13.m13_2.birdmc label a2\n");
  g.play("tap level.RightBtn\nsettle\ntap level.LeftBtn\nsettle\n");
  // The last frame number is read from the clip, so the check does not depend on the animation's
  // length. Standing there right after the view comes back means the flight is not replayed.
  g.play("expect-clip level.Clip3.m13.m13_2.birdmc frame " +
         std::to_string(g.main().currentLevelClip->find("Clip3.m13.m13_2.birdmc")->totalFrames()) + "\n");
  EXPECT_FALSE(g.state()["locked"]) << "no second flight";
  g.play("tap level.Clip3.m13.m13_2.birdmc.obj9_0\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array({9}));
}

TEST_F(LevelOne, TheShapesLockIgnoresTheRightSettingUntilTheNoteWasRead) {
  give({9});
  g.play("tap level.Clip1.m5\nsettle\ntap level.Clip1.m5.m5_1.ClickMc\nsettle\n");
  std::string wheels;
  // Wheel 1 gets four taps, wheel 2 two and wheel 3 three.
  for (auto [w, n] : {std::pair{1, 4}, {2, 2}, {3, 3}})
    for (int i = 0; i < n; ++i) wheels += "tap level.Clip1.m5.m5_1.d" + std::to_string(w) + "\n";
  g.play(wheels + "settle\nexpect-clip level.Clip1.m5.m5_1 label a2\n");
  // The first Down leaves the lock stage, the second closes the spot.
  g.play("tap level.DownBtn\nsettle\ntap level.DownBtn\nsettle\n");
  g.play("inspect 9\nsettle\ntap level.InWind.in_1.ClickMc\nsettle\ntap level.CloseBtn\nsettle\n");
  EXPECT_EQ(record().HitProcessArr[18], 1);
  // The same taps are played again, so this relies on the wheels standing where they first stood
  // when the spot is reopened.
  g.play("tap level.Clip1.m5\nsettle\ntap level.Clip1.m5.m5_1.ClickMc\nsettle\n" + wheels + "settle\n");
  g.play("expect-clip level.Clip1.m5.m5_1 label a4\n");
  EXPECT_EQ(g.state()["inventory"], json::array()) << "the note is used up when the lock opens";
}

// An open page is modal: it dims the room and takes the taps meant for the arrows, until its
// close button shuts it.
TEST_F(LevelOne, AnOpenPageKeepsTheRoomOutOfReachUntilItIsClosed) {
  give({9});
  go(2);
  // This tap goes to a point on the stage instead of a named clip, so the open page can catch it
  // before the arrow does.
  g.play("inspect 9\nsettle\nexpect window a1\ntap 36 246\nsettle\n");
  EXPECT_EQ(g.state()["view"], "a2");
  EXPECT_EQ(g.state()["window"], "a1");
  g.play("tap level.CloseBtn\nsettle\n");
  EXPECT_EQ(g.state()["window"], "");
  EXPECT_EQ(g.room().window.INWIND_INT, 0);
}

// Should a view refresh close the window all the same, no item stays marked as inspected: a
// later pickup elsewhere would take it out of the panel.
TEST_F(LevelOne, AViewRefreshThatClosesThePageForgetsTheInspectedItem) {
  give({9});
  g.play("inspect 9\nsettle\n");
  EXPECT_EQ(g.room().window.INWIND_INT, 9);
  // The open page keeps the arrows out of reach, so the refresh is called directly.
  g.driver().stage().run([&] { g.game().reset.LEVELSInitCallFun(); });
  EXPECT_EQ(g.state()["window"], "");
  EXPECT_EQ(g.room().window.INWIND_INT, 0);
}

class Maze : public LevelOne {
 protected:
  void SetUp() override {
    // The base set-up must run first: go() and the taps below need a game already in the level.
    LevelOne::SetUp();
    go(3);
    g.play("tap level.Clip3.m16\nsettle\ntap level.Clip3.m16.m16_1.ClickMc\nsettle\n");
  }
  std::string rot() { return "tap level.Clip3.m16.m16_1.rot\nsettle\n"; }
};

// Three turns of 90 degrees make 270, which the clip reports as -90; the fourth completes the
// circle and reads 0. The ball stays at its starting x of 60 because it was never tapped.
TEST_F(Maze, TheRotorTurnsWithoutTheBallAndThreeTurnsRead90Left) {
  g.play(rot() + rot() + rot());
  g.play("expect-clip level.Clip3.m16.m16_1.rot rotation -90\nexpect-clip level.Clip3.m16.m16_1.ball x 60\n");
  g.play(rot() + "expect-clip level.Clip3.m16.m16_1.rot rotation 0\n");
}

TEST_F(Maze, AReleasedBallStopsAtAGateTheRotorDoesNotOpen) {
  g.play(rot() + "tap level.Clip3.m16.m16_1.ball\nsettle\n");  // gate 4 needs 0 degrees
  g.play("expect-clip level.Clip3.m16.m16_1.ball x 210\nexpect-clip level.Clip3.m16.m16_1.ball y 390\n");
  g.play(rot() + rot() + rot());  // back to 0: the ball rolls on
  g.play("expect-clip level.Clip3.m16.m16_1.ball x 290\nexpect-clip level.Clip3.m16.m16_1.ball y 250\n");
}

// Released at 0 degrees, the ball follows the turns. Six turns make 540 degrees, the same as 180,
// and leave it waiting at 350, 150; the seventh brings the rotor to -90 and sets flag 23. Item 12
// is picked up before 11, and the newest comes first in the panel.
TEST_F(Maze, IsSolvedThroughGateNineAndGivesTheGlovesAndTheCrowbar) {
  g.play("tap level.Clip3.m16.m16_1.ball\nsettle\n" + rot() + rot() + rot() + rot() + rot() + rot());
  EXPECT_EQ(record().HitProcessArr[23], 0);
  g.play("expect-clip level.Clip3.m16.m16_1.ball x 350\nexpect-clip level.Clip3.m16.m16_1.ball y 150\n");  // on point 42
  g.play(rot());
  EXPECT_EQ(record().HitProcessArr[23], 1);
  g.play("expect-clip level.Clip3.m16.m16_1 label a4\nexpect nested false\n");
  g.play("tap level.Clip3.m16.m16_1.obj12_0\nsettle\ntap level.Clip3.m16.m16_1.obj11_0\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array({11, 12}));
}

}  // namespace

// A thumbnail past its first state shows copies of the pickups inside: each copy goes once its
// item is taken, and stays while it is not.
TEST_F(LevelOne, AThumbnailHidesTheCopyOfEachTakenPickup) {
  // step is the HitProcessArr flag that moves the thumbnail to a2. For spot 16 it is 23, the flag
  // the solved maze sets.
  struct Case {
    int view, spot, step;
    std::vector<int> items;
  };
  const Case cases[] = {{1, 4, 2, {2}}, {2, 10, 6, {7}}, {3, 16, 23, {12, 11}}, {5, 27, 12, {25}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("spot " + std::to_string(c.spot));
    const std::string thumb = "Clip" + std::to_string(c.view) + ".m" + std::to_string(c.spot) + ".m" +
                              std::to_string(c.spot) + "_2";
    // The clip is looked up again at each call, so no pointer is kept across a refresh.
    auto copy = [&](int item) { return g.main().currentLevelClip->find(thumb + ".obj" + std::to_string(item) + "_0"); };
    // Going to another view and back makes the thumbnail follow the record. View 1 has to step
    // aside to 2; the others go by way of 1.
    auto refresh = [&] { go(c.view == 1 ? 2 : 1), go(c.view); };
    g.driver().stage().run([&] { record().HitProcessArr.set(c.step, 1); });
    refresh();
    ASSERT_EQ(g.main().currentLevelClip->find(thumb)->currentLabel(), "a2");
    for (int item : c.items) {
      ASSERT_NE(copy(item), nullptr) << item;
      EXPECT_TRUE(copy(item)->shown()) << "item " << item << " not taken yet";
    }
    for (size_t taken = 0; taken < c.items.size(); ++taken) {
      g.driver().stage().run([&] { record().ObjectTakeArr.set(c.items[taken], 1); });
      refresh();
      // Items are taken in list order and stay taken. For {12, 11}, the first round hides 12 and
      // still shows 11, as 1 > 0; the second hides both.
      for (size_t i = 0; i < c.items.size(); ++i)
        EXPECT_EQ(copy(c.items[i])->shown(), i > taken) << "item " << c.items[i] << " after " << taken + 1 << " taken";
    }
  }
}
