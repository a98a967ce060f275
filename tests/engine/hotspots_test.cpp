// The room engine's rules where a slip would lose a step: stacking, drops, locks, swaps, sockets.
#include <gtest/gtest.h>

#include "engine/room_script.h"
#include "engine/scene_table.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

// Starts each test in play on the test level. The game is a member, so a new one is built for
// every test, and SetUp then plays it from the carousel into the level.
class TestLevel : public ::testing::Test {
 protected:
  // The test level stands in for level three (tests/data/levels/level3/scene.json).
  void SetUp() override {
    // One tap on RArr brings l3 within reach on the carousel; l2 takes two, as the level two test
    // below shows.
    g.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\n" +
           PlayedGame::kPlay);
  }
  // This is the live record, so a test can set a flag through it as well as read what play has
  // written.
  state::ProgressRecord& record() { return *g.room().ClassRef; }
  PlayedGame g{"ARM", true};
};

// Entry 2 of the positions belongs to m3. While the spot is open it keeps the child index to go
// back to, and closing uses that index, then clears it to 0 and the open mark to false.
TEST_F(TestLevel, ASpotGoesBackToItsOwnStackingPlaceWhenClosed) {
  display::Clip& view = *g.room().views.ZoomMC;
  int before = view.childIndex(view.child("m3"));
  g.play("tap level.Clip1.m3\nsettle\n");
  EXPECT_EQ(view.childIndex(view.child("m3")), view.numChildren() - 1);  // on top while open
  EXPECT_EQ(g.state()["positions"][2], json::array({1, before, 3, true}));
  g.play("tap level.DownBtn\nsettle\n");
  EXPECT_EQ(view.childIndex(view.child("m3")), before);
  EXPECT_EQ(g.state()["positions"][2], json::array({1, 0, 0, false}));
}

TEST_F(TestLevel, PicksUpGoToTheFrontOfTheInventory) {
  g.play("tap level.Clip1.obj18_0\nsettle\n"
         "tap level.Clip1.m2\nsettle\ntap level.Clip1.m2.m2_1.ClickMc\nsettle\n"
         "tap level.Clip1.m2.m2_1.obj8_0\nsettle\ntap level.Clip1.m2.m2_1.obj7_0\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array({7, 8, 18}));
  g.play("expect-clip pannals.content2.md7 y 86\nexpect-clip pannals.content2.md18 y 245.6\n");
}

TEST_F(TestLevel, TheRightItemOverItsTargetIsUsedAndAnythingElseChangesNothing) {
  g.play("tap level.Clip1.obj18_0\nsettle\ntap level.Clip1.m1\nsettle\n");
  // dropped beside the target: nothing happens, the item stays
  g.play("drag 18 200 420\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array({18}));
  // HIT_ID still names item 18 after the miss, so the same drag can be tried again; a use sets it
  // to 0.
  EXPECT_EQ(g.room().drag.HIT.HIT_ID, 18);
  g.play("drag 18 level.Clip1.m1.m1_1.hitMc\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array());
  EXPECT_EQ(g.room().drag.HIT.HIT_ID, 0) << "the target is used up";
  g.play("expect-clip level.Clip1.m1.m1_1 label a3\n");
}

TEST_F(TestLevel, ThePanelScrollsAPageAtATimeBetweenItsFirstAndNinthPage) {
  display::Clip& content = *g.room().inventory.PannalMoveClip;
  // The tap is split into press, release and a short wait so that the lock can be seen in
  // mid-slide; a settle would run past it.
  g.play("press pannals.Up_Arr\nrelease\nwait 200\n");
  EXPECT_TRUE(g.state()["locked"]) << "locked while the page slides";
  g.play("settle\n");
  EXPECT_EQ(content.y(), -399);
  // With the press above this makes nine presses. A page is 399 high, so eight of them give -3192
  // and the ninth must change nothing. One page back is then -3192 + 399 = -2793.
  for (int i = 0; i < 8; ++i) g.play("tap pannals.Up_Arr\nsettle\n");
  EXPECT_EQ(content.y(), -3192) << "eight pages down, and no further";
  EXPECT_FALSE(g.state()["locked"]);
  g.play("tap pannals.Down_Arr\nsettle\n");
  EXPECT_EQ(content.y(), -2793);
}

// The drag has to end at the move that leaves the stage, not at the release: DragObject is empty
// while the pointer is still down. The later release then finds nothing to drop, and the item
// shows in the panel again.
TEST_F(TestLevel, DraggingOffTheStageCancelsTheDrag) {
  g.play("tap level.Clip1.obj18_0\nsettle\npress pannals.content2.md18\nmove 799 240\nmove 830 240\n");
  EXPECT_FALSE(g.room().drag.DragObject);
  g.play("release\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array({18}));
  g.play("expect-clip pannals.content2.md18 shown true\n");
}

// The combination is checked when a wheel is tapped, so learning the clue does not open a lock
// that already stands right. Three taps take d1 through its full turn, and the third one, which
// makes the symbols right again, opens it.
TEST_F(TestLevel, LockWheelsSetRightBeforeTheClueOpenNothingUntilTheNextRightClick) {
  g.play("tap level.Clip1.m3\nsettle\ntap level.Clip1.m3.m3_1.ClickMc\nsettle\n");
  g.play("tap level.Clip1.m3.m3_1.d1\ntap level.Clip1.m3.m3_1.d2\ntap level.Clip1.m3.m3_1.d2\nsettle\n");
  g.play("expect-clip level.Clip1.m3.m3_1 label a2\n");  // right, but the clue is not known yet
  // Flag 2 stands for the clue here. Setting it straight in the record spares the test the play
  // that would earn it.
  record().HitProcessArr.set(2, 1);
  // wheels run 1..3 (wrap 4): a full turn of d1 brings it back to the right symbol
  g.play("tap level.Clip1.m3.m3_1.d1\ntap level.Clip1.m3.m3_1.d1\n");
  g.play("expect-clip level.Clip1.m3.m3_1 label a2\n");
  g.play("tap level.Clip1.m3.m3_1.d1\n");
  EXPECT_TRUE(g.state()["locked"]);
  // The opening is delayed: the label is still a2 after 200 ms and is a4 by 350 ms. The player is
  // locked out meanwhile, so no further tap can turn a wheel before the lock opens.
  g.play("wait 200\nexpect-clip level.Clip1.m3.m3_1 label a2\nwait 150\nexpect-clip level.Clip1.m3.m3_1 label a4\n");
  EXPECT_EQ(record().HitProcessArr[6], 1);
}

// Two taps take c2 from frame 1 to frame 3. Down leaves the close-up but keeps m9 open, so ClickMc
// can be tapped again at once, and that second arming puts the wheel back to frame 1.
TEST_F(TestLevel, ACFormLockShowsEveryWheelAtItsFirstSymbolEachTimeItIsArmed) {
  g.play("tap level.RightBtn\nsettle\ntap level.Clip2.m9\nsettle\ntap level.Clip2.m9.m9_1.ClickMc\nsettle\n");
  g.play("tap level.Clip2.m9.m9_1.c2\ntap level.Clip2.m9.m9_1.c2\nexpect-clip level.Clip2.m9.m9_1.c2 frame 3\n");
  g.play("tap level.DownBtn\nsettle\ntap level.Clip2.m9.m9_1.ClickMc\nsettle\n");
  g.play("expect-clip level.Clip2.m9.m9_1.c2 frame 1\n");
}

// Opens the swap puzzle on the second view. Its first three tiles start on frames 2, 3 and 1, and
// the frames expected in the tests below follow from that.
class SwapPuzzle : public TestLevel {
 protected:
  void SetUp() override {
    // The base SetUp must run first, since it starts the level whose clips the next taps need.
    TestLevel::SetUp();
    g.play("tap level.RightBtn\nsettle\ntap level.Clip2.m11\nsettle\ntap level.Clip2.m11.m11_1.ClickMc\nsettle\n");
  }
  // Gives the path as scripts write it, starting with "level."; the direct find calls start from
  // currentLevelClip and leave that word out.
  std::string tile(int i) { return "level.Clip2.m11.m11_1.m" + std::to_string(i); }
};

TEST_F(SwapPuzzle, NeighboursSlideFor04SecondsThenTradePicturesAtTheirOwnPlaces) {
  // The tile's own place is read before any tap, to compare with both in mid-slide and at the end.
  // The clips come back to where they were and only their frames are exchanged: 3 and 1 become 1
  // and 3.
  double x2 = g.main().MainMC->find("MCClip")->find("LevelMClip2.Clip2.m11.m11_1.m2")->x();
  g.play("tap " + tile(2) + "\ntap " + tile(3) + "\nwait 200\n");
  EXPECT_TRUE(g.state()["locked"]);
  EXPECT_NE(g.main().currentLevelClip->find("Clip2.m11.m11_1.m2")->x(), x2);  // sliding
  g.play("wait 250\n");
  EXPECT_FALSE(g.state()["locked"]);
  g.play("expect-clip " + tile(2) + " frame 1\nexpect-clip " + tile(3) + " frame 3\n");
  EXPECT_EQ(g.main().currentLevelClip->find("Clip2.m11.m11_1.m2")->x(), x2);
}

// Tiles 1 and 3 keep their starting frames 2 and 1. The missing glow shows that the failed pairing
// also gave up its first choice, so the next tap begins a new one.
TEST_F(SwapPuzzle, ATapOnATileThatIsNoNeighbourExchangesNothing) {
  g.play("tap " + tile(1) + "\ntap " + tile(3) + "\nsettle\n");
  g.play("expect-clip " + tile(1) + " frame 2\nexpect-clip " + tile(3) + " frame 1\n");
  EXPECT_FALSE(g.main().currentLevelClip->find("Clip2.m11.m11_1.m1")->glow().has_value());
}

// A tap inside the 50 ms deselection wait still counts as the second tap of the pairing; the
// wait must not take the sliding tiles away from the exchange.
TEST_F(SwapPuzzle, AnExchangeStartedInsideTheDeselectionWaitCompletes) {
  auto centre = [&](int i) { return g.main().currentLevelClip->find("Clip2.m11.m11_1.m" + std::to_string(i))->bounds().centre(); };
  display::Stage& stage = g.driver().stage();
  // The pointer goes straight to the stage because a script's tap and settle could let the 50 ms
  // run out between taps.
  auto tapNow = [&](int i) {  // a tap with no frame in between, as fast fingers give
    stage.pointerDown(centre(i));
    stage.pointerUp(centre(i));
  };
  tapNow(1);
  tapNow(3);  // no neighbours: the deselection waits 50 ms
  tapNow(2);  // inside the wait: 1 and 2 are neighbours and start to slide
  g.play("settle\n");
  EXPECT_FALSE(g.state()["locked"]);
  // Tiles 1 and 2 started on frames 2 and 3, so one completed exchange reads 3 and 2.
  g.play("expect-clip " + tile(1) + " frame 3\nexpect-clip " + tile(2) + " frame 2\n");
}

// The first tap leaves tile 2 chosen. Leaving by Down and coming back through ClickMc has to
// forget that choice, so that 3 and then 2 form one new pair.
TEST_F(SwapPuzzle, DownStartsAHalfDoneSwapPuzzleOver) {
  g.play("tap " + tile(2) + "\n");
  g.play("tap level.DownBtn\nsettle\ntap level.Clip2.m11.m11_1.ClickMc\nsettle\n");
  g.play("tap " + tile(3) + "\ntap " + tile(2) + "\nsettle\n");  // a fresh pairing, not 2 then 3 then 2
  g.play("expect-clip " + tile(2) + " frame 1\nexpect-clip " + tile(3) + " frame 3\n");
}

// A pickup named obj4_3 is piece 3 of item 4. The pieces share one inventory entry, whose text
// shows how many are in hand, while the record also keeps each piece by its number.
TEST_F(TestLevel, PiecesCountInTheirSlotAndTheItemLeavesWithTheLastOnePlaced) {
  g.play("tap level.RightBtn\nsettle\ntap level.Clip2.obj4_3\nsettle\n");
  EXPECT_EQ(record().objectCount(4), 1);
  EXPECT_EQ(record().objectPiece(4, 3), 1);
  EXPECT_EQ(g.state()["inventory"], json::array({4}));
  g.play("expect-clip pannals.content2.md4.stxt text 1\n");
  g.play("tap level.LeftBtn\nsettle\ntap level.Clip1.m8\nsettle\ntap level.Clip1.m8.m8_1.ClickMc\nsettle\n"
         "tap level.Clip1.m8.m8_1.obj4_2\nsettle\ntap level.DownBtn\nsettle\n");
  EXPECT_EQ(record().objectCount(4), 2);
  EXPECT_EQ(g.state()["inventory"], json::array({4})) << "a second piece joins the slot";
  g.play("expect-clip pannals.content2.md4.stxt text 2\n");
  // Each drop places one piece: the count in hand goes from 2 to 1 as the hit count reaches 1, and
  // item 4 stays in the panel. The second drop uses the last piece and takes the entry away.
  g.play("tap level.RightBtn\nsettle\ntap level.Clip2.m10\nsettle\ndrag 4 level.Clip2.m10.m10_1.hitMc\nsettle\n");
  EXPECT_EQ(record().objectCount(4), 1);
  EXPECT_EQ(record().objectHitCount(4), 1);
  EXPECT_EQ(record().HitProcessArr[53], 1);
  g.play("expect-clip pannals.content2.md4 shown true\ndrag 4 level.Clip2.m10.m10_1.hitMc\nsettle\n");
  EXPECT_EQ(g.state()["inventory"], json::array());
  EXPECT_EQ(record().ObjectTakeArr[4], 0) << "the last piece in hand gives the taken flag back";
  // The second placed piece shows in same2, while the target itself is still at a1: two pieces do
  // not finish it.
  g.play("expect-clip level.Clip2.m10.m10_1.same2 label a2\nexpect-clip level.Clip2.m10.m10_1 label a1\n");
}

TEST_F(TestLevel, ALeftAndReenteredSpotShowsItsStateFromTheFlags) {
  g.play("tap level.Clip1.obj18_0\nsettle\ntap level.Clip1.m1\nsettle\ndrag 18 level.Clip1.m1.m1_1.hitMc\nsettle\n");
  // Down closes the spot, and turning right and left leaves the view and enters it again, so what
  // shows next has to be rebuilt from the record.
  g.play("tap level.DownBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.LeftBtn\nsettle\n");
  g.play("expect-clip level.Clip1.m1.m1_2 label a2\n");  // the thumbnail shows the step done
  g.play("tap level.Clip1.m1\nsettle\nexpect-clip level.Clip1.m1.m1_1 label a3\n");
  g.play("expect-clip level.Clip1.m1.m1_1.obj1_0 clickable true\n");  // still offered
}

// Item 1 works on both m4 and m5. It must return after the first use, whichever target that is,
// and be gone after the second.
TEST_F(TestLevel, AnItemUsedAtTwoTargetsComesBackOnceInEitherOrder) {
  for (bool fourFirst : {true, false}) {
    // Each order needs its own game, because the flags and the spent item of the first round would
    // spoil the second.
    PlayedGame fresh{"ARM", true};
    fresh.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\n" +
               PlayedGame::kPlay);
    fresh.play("tap level.Clip1.obj18_0\nsettle\ntap level.Clip1.m1\nsettle\ndrag 18 level.Clip1.m1.m1_1.hitMc\nsettle\n"
               "tap level.Clip1.m1.m1_1.obj1_0\nsettle\ntap level.DownBtn\nsettle\n");
    std::string first = fourFirst ? "4" : "5", second = fourFirst ? "5" : "4";
    fresh.play("tap level.Clip1.m" + first + "\nsettle\ndrag 1 level.Clip1.m" + first + ".m" + first +
               "_1.hitMc\nsettle\ntap level.DownBtn\nsettle\n");
    EXPECT_EQ(fresh.state()["inventory"], json::array({1})) << "back after the first use";
    fresh.play("tap level.Clip1.m" + second + "\nsettle\ndrag 1 level.Clip1.m" + second + ".m" + second +
               "_1.hitMc\nsettle\ntap level.DownBtn\nsettle\n");
    EXPECT_EQ(fresh.state()["inventory"], json::array()) << "gone after the last";
    // The return belongs to the use and not to the opening of the spot, so visiting the first
    // target again must not hand out the item once more.
    fresh.play("tap level.Clip1.m" + first + "\nsettle\ntap level.DownBtn\nsettle\n");
    EXPECT_EQ(fresh.state()["inventory"], json::array()) << "reopening the first target does not return it again";
  }
}

// Level two's stackable item goes into the page of item 16, and only there.
TEST(LevelTwoPieces, ArePlacedOnlyOnATargetInsideTheOpenWindow) {
  PlayedGame g{"ARM", true};
  g.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
         "tap LevelSelectMc.l2\nsettle\n" + PlayedGame::kPlay);
  g.play("tap level.Clip1.obj4_1\nsettle\ntap level.Clip1.obj4_2\nsettle\ntap level.Clip1.obj16_0\nsettle\n");
  // The drop target in_4 lies in the window that inspecting item 16 opens, not in the view, so the
  // window has to stand at a4 before the drag. One of the two pieces is placed, which gives a hit
  // count of 1.
  g.play("inspect 16\nsettle\nexpect window a4\ndrag 4 level.InWind.in_4.hitMc\nsettle\n");
  EXPECT_EQ(g.room().ClassRef->objectHitCount(4), 1);
  EXPECT_EQ(g.room().ClassRef->HitProcessArr[32], 1);
  g.play("expect-clip level.InWind.in_4.same1 label a2\n");
}

}  // namespace

// The rooms hide the arrows on views where the Right arrow is hidden already: on a view that
// shows both, the step must hide both.
TEST(HideArrows, HidesBothArrowsOfAViewThatShowsThem) {
  PlayedGame g;
  g.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\n" +
         PlayedGame::kPlay + "tap level.RightBtn\nsettle\nexpect view a2\n");
  display::Clip& level = *g.main().currentLevelClip;
  // Both arrows must show beforehand, or the two checks at the end would pass without the step
  // doing anything.
  ASSERT_TRUE(level.get("LeftBtn").shown());
  ASSERT_TRUE(level.get("RightBtn").shown());
  auto& script = dynamic_cast<game::RoomScript&>(g.game().level(3));
  // The step is parsed and run by hand on the current view, so the test does not depend on a row
  // of the level's table using it. The cast above throws if the level is not a RoomScript.
  script.run(game::parseRow("hide-arrows", "test"), {g.main().currentLevelClip, "a2", "test"});
  EXPECT_FALSE(level.get("LeftBtn").shown());
  EXPECT_FALSE(level.get("RightBtn").shown());
}
