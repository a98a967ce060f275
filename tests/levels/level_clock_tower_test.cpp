// Level four's own rules: the two tile puzzles, the chain of wheel locks, the two-stage targets
// with their order, the brass key's two uses, and games saved in the middle of an animation.
#include <gtest/gtest.h>

#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

const char* kViewOf[] = {"", "1", "1", "1", "1", "1", "1", "2", "2", "2", "2", "2",
                         "3", "3", "3", "3", "3", "3", "3", "4", "4", "4", "4"};

std::string inner(int k) { return std::string("level.Clip") + kViewOf[k] + ".m" + std::to_string(k) + ".m" + std::to_string(k) + "_1"; }

class ClockTower : public ::testing::Test {
 protected:
  void SetUp() override { g.play(std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4 + PlayedGame::kPlay); }
  state::ProgressRecord& record() { return *g.room().ClassRef; }
  int flag(int i) { return record().HitProcessArr[i]; }
  json inventory() { return g.state()["inventory"]; }
  // Items in the panel and steps done, as if the player had got there.
  void give(std::vector<int> items) {
    g.driver().stage().run([&] {
      for (int n : items) {
        record().ObjectTakeArr.set(n, 1);
        record().array.insert(record().array.begin(), n);
      }
      g.room().inventory.funloop();
    });
  }
  void set(std::vector<int> flags) {
    g.driver().stage().run([&] {
      for (int f : flags) record().HitProcessArr.set(f, 1);
    });
  }
  void go(int view) {
    std::string here = g.state()["view"];
    for (int at = here[1] - '0'; at < view; ++at) g.play("tap level.RightBtn\nsettle\n");
    for (int at = here[1] - '0'; at > view; --at) g.play("tap level.LeftBtn\nsettle\n");
  }
  void open(int k) {
    go(kViewOf[k][0] - '0');
    g.play(std::string("tap level.Clip") + kViewOf[k] + ".m" + std::to_string(k) + "\nsettle\n");
  }
  // The clip at a script path ("level.Clip1.m6.m6_1"); a test failure, not a crash, when it is gone.
  display::Clip* at(const std::string& path) {
    display::Clip* c = g.main().currentLevelClip ? g.main().currentLevelClip->find(path.substr(6)) : nullptr;
    if (!c) ADD_FAILURE() << path << " is not on screen";
    return c;
  }
  std::string label(int k) { return at(inner(k)) ? at(inner(k))->currentLabel() : ""; }
  int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : 0; }
  void turn(int k, int wheel, int clicks) {
    std::string s;
    for (int i = 0; i < clicks; ++i) s += "tap " + inner(k) + ".c" + std::to_string(wheel) + "\n";
    g.play(s);
  }
  void tiles(int k, const std::vector<std::pair<int, int>>& pairs) {
    for (auto [a, b] : pairs)
      g.play("tap " + inner(k) + ".m" + std::to_string(a) + "\ntap " + inner(k) + ".m" + std::to_string(b) + "\nsettle\n");
  }
  std::vector<int> pictures(int k, int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(frameOf(inner(k) + ".m" + std::to_string(i)));
    return out;
  }
  void relaunchAndContinue() {
    g.play("relaunch\n" + std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4 + "tap SelectionMc.loadbtn\nsettle\n");
  }
  PlayedGame g;
};

// ---------------------------------------------------------------- tile puzzles

struct SwapCase {
  const char* name;
  int spot, tiles, done;
  std::string stage, again;  // how the puzzle is reached once the spot is open, first and later
  std::vector<int> start;
  std::vector<std::pair<int, int>> moves;
  std::vector<int> solved;
  int item;  // offered once solved
};

class TowerTilePuzzles : public ClockTower, public ::testing::WithParamInterface<SwapCase> {
 protected:
  void reach(const SwapCase& c) {
    if (c.spot == 8) give({26});
    open(c.spot);
    g.play(c.stage);
  }
};

TEST_P(TowerTilePuzzles, SolveFromTheirStartAtTheEndOfTheLastExchange) {
  const SwapCase& c = GetParam();
  reach(c);
  EXPECT_EQ(pictures(c.spot, c.tiles), c.start);
  for (size_t i = 0; i + 1 < c.moves.size(); ++i) {
    tiles(c.spot, {c.moves[i]});
    EXPECT_EQ(flag(c.done), 0) << "solved after exchange " << i + 1;
  }
  std::vector<int> beforeLast = c.solved;
  std::swap(beforeLast[c.moves.back().first - 1], beforeLast[c.moves.back().second - 1]);
  EXPECT_EQ(pictures(c.spot, c.tiles), beforeLast);
  tiles(c.spot, {c.moves.back()});
  EXPECT_EQ(flag(c.done), 1);
  EXPECT_EQ(label(c.spot), c.spot == 6 ? "a4" : "a5");
  EXPECT_FALSE(g.state()["nested"]) << "Down closes the whole spot now";
  g.play("tap " + inner(c.spot) + ".obj" + std::to_string(c.item) + "_0\nsettle\n");
  EXPECT_EQ(inventory().front(), c.item);
  g.play("tap level.DownBtn\nsettle\n");
  EXPECT_EQ(g.state()["spot"], 0);
}

TEST_P(TowerTilePuzzles, StartOverAfterDown) {
  const SwapCase& c = GetParam();
  reach(c);
  tiles(c.spot, {c.moves[0]});
  EXPECT_NE(pictures(c.spot, c.tiles), c.start);
  g.play("tap " + inner(c.spot) + ".m1\n");  // half a pairing, forgotten by Down
  g.play("tap level.DownBtn\nsettle\n");
  EXPECT_EQ(g.state()["spot"], c.spot) << "Down leaves the stage first";
  g.play(c.again);
  EXPECT_EQ(pictures(c.spot, c.tiles), c.start);
  tiles(c.spot, {c.moves[0]});
  EXPECT_NE(pictures(c.spot, c.tiles), c.start) << "a fresh pairing";
}

INSTANTIATE_TEST_SUITE_P(
    ClockTower, TowerTilePuzzles,
    ::testing::Values(SwapCase{"Dial", 6, 7, 30, "tap " + inner(6) + ".ClickMc\nsettle\n", "tap " + inner(6) + ".ClickMc\nsettle\n", {4, 5, 6, 1, 3, 2, 7},
                               {{1, 2}, {1, 7}, {5, 7}, {3, 7}, {6, 7}, {2, 7}, {4, 7}, {1, 7}}, {1, 2, 3, 4, 5, 6, 7}, 27},
                      SwapCase{"Pipes", 8, 5, 31,
                               "tap " + inner(8) + ".ClickMc\nsettle\ndrag 26 " + inner(8) + ".hitMc\nsettle\n",
                               "tap " + inner(8) + ".ClickMc\nsettle\n",
                               {4, 1, 4, 3, 2}, {{1, 4}, {1, 2}, {4, 5}, {3, 4}}, {1, 3, 2, 4, 4}, 24}),
    [](auto& info) { return std::string(info.param.name); });

struct Pair {
  int spot, first, second;
  bool exchanges;
};

class TowerTilePairs : public ClockTower, public ::testing::WithParamInterface<Pair> {};

// Neighbours are a matter of place: a pair that is not adjacent, or the same tile twice,
// exchanges nothing and the first tile is let go 50 ms later.
TEST_P(TowerTilePairs, OnlyNeighboursExchange) {
  const Pair& p = GetParam();
  if (p.spot == 8) give({26});
  open(p.spot);
  g.play("tap " + inner(p.spot) + ".ClickMc\nsettle\n");
  if (p.spot == 8) g.play("drag 26 " + inner(p.spot) + ".hitMc\nsettle\n");
  int n = p.spot == 6 ? 7 : 5;
  std::vector<int> before = pictures(p.spot, n);
  tiles(p.spot, {{p.first, p.second}});
  std::vector<int> after = pictures(p.spot, n);
  if (p.exchanges) {
    std::swap(before[p.first - 1], before[p.second - 1]);
    EXPECT_EQ(after, before);
  } else {
    EXPECT_EQ(after, before);
    EXPECT_FALSE(at(inner(p.spot) + ".m" + std::to_string(p.first))->glow().has_value());
  }
  EXPECT_FALSE(g.state()["locked"]);
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerTilePairs,
                         ::testing::Values(Pair{6, 3, 7, true}, Pair{6, 7, 5, true}, Pair{6, 6, 1, true},
                                           Pair{6, 1, 4, false}, Pair{6, 2, 2, false}, Pair{8, 5, 4, true},
                                           Pair{8, 4, 1, true}, Pair{8, 5, 3, false}, Pair{8, 1, 3, false},
                                           Pair{8, 2, 4, false}, Pair{8, 3, 3, false}),
                         [](auto& info) {
                           auto& p = info.param;
                           return "spot" + std::to_string(p.spot) + "_" + std::to_string(p.first) + "_" +
                                  std::to_string(p.second);
                         });

// A second tap inside the 50 ms after a refused pair still pairs with the first tile; the
// pending letting-go must not take the sliding tiles away, or input would stay locked.
TEST_F(ClockTower, ATileTappedInsideTheFiftyMillisecondsStillExchanges) {
  open(6);
  g.play("tap " + inner(6) + ".ClickMc\nsettle\n");
  auto centre = [&](int i) { return at(inner(6) + ".m" + std::to_string(i))->bounds().centre(); };
  display::Stage& stage = g.driver().stage();
  for (int t : {1, 4, 2}) {  // 1 and 4 are no neighbours; 2 comes before the 50 ms are over
    stage.pointerDown(centre(t));
    stage.pointerUp(centre(t));
  }
  g.play("settle\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(pictures(6, 7), (std::vector<int>{5, 4, 6, 1, 3, 2, 7}));
}

// ---------------------------------------------------------------- wheel locks

struct LockCase {
  const char* name;
  int spot, wrap, clue;
  std::vector<int> answer;
};

class TowerWheelLocks : public ClockTower, public ::testing::WithParamInterface<LockCase> {
 protected:
  void arm(int k) {
    open(k);
    g.play("tap " + inner(k) + ".clickmc\nsettle\n");
  }
  void dial(const LockCase& c) {
    for (int w = 1; w <= 3; ++w) turn(c.spot, w, c.answer[w - 1] - 1);
  }
};

TEST_P(TowerWheelLocks, WheelsRunOnceRoundAndStartAtTheFirstSymbolEachTime) {
  const LockCase& c = GetParam();
  arm(c.spot);
  turn(c.spot, 2, c.wrap - 2);
  EXPECT_EQ(frameOf(inner(c.spot) + ".c2"), c.wrap - 1);
  turn(c.spot, 2, 1);
  EXPECT_EQ(frameOf(inner(c.spot) + ".c2"), 1) << "the last symbol goes round to the first";
  turn(c.spot, 3, 3);
  g.play("tap level.DownBtn\nsettle\n");
  EXPECT_EQ(g.state()["spot"], c.spot) << "Down leaves the lock, not the spot";
  EXPECT_FALSE(g.state()["nested"]);
  EXPECT_EQ(label(c.spot), "a1");
  g.play("tap " + inner(c.spot) + ".clickmc\nsettle\n");
  EXPECT_EQ(frameOf(inner(c.spot) + ".c3"), 1);
}

TEST_P(TowerWheelLocks, TheRightSymbolsOpenNothingBeforeTheClueThenTheNextTurnOpens) {
  const LockCase& c = GetParam();
  if (c.spot == 4) give({25});
  arm(c.spot);
  dial(c);
  g.play("settle\n");
  EXPECT_EQ(label(c.spot), "a2") << "shut while its clue is unknown";
  set({c.clue});
  turn(c.spot, 1, c.wrap - 1);  // a full turn of one wheel leaves the answer showing again
  EXPECT_TRUE(g.state()["locked"]);
  g.play("settle\n");
  EXPECT_EQ(label(c.spot), "a4");
  EXPECT_FALSE(g.state()["nested"]);
  if (c.spot == 4) {
    EXPECT_EQ(inventory(), json::array()) << "the medal is used up";
  }
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerWheelLocks,
                         ::testing::Values(LockCase{"Spot4", 4, 9, 25, {5, 1, 6}}, LockCase{"Spot10", 10, 11, 16, {3, 6, 8}},
                                           LockCase{"Spot22", 22, 11, 26, {5, 7, 4}}),
                         [](auto& info) { return std::string(info.param.name); });

// The locks form a chain: the medal's page opens the lock of spot 4, whose open face is the clue of
// spot 22; spot 3 (both items used) is the clue of spot 10. A clue spot stays open to taps until
// the lock it explains is open.
TEST_F(ClockTower, ClueSpotsStayOpenUntilTheirLockIsOpen) {
  set({15, 16, 26});
  go(1);
  g.play("expect-clip level.Clip1.m3 clickable true\nexpect-clip level.Clip1.m4 clickable true\n");
  set({17, 27});
  go(2);
  go(1);
  g.play("expect-clip level.Clip1.m3 clickable false\nexpect-clip level.Clip1.m4 clickable false\n");
}

// ---------------------------------------------------------------- two-stage targets

struct TwoStage {
  const char* name;
  int spot, first, second, firstDone, secondDone, end;
  std::string endLabel;
};

class TowerTwoStageTargets : public ClockTower, public ::testing::WithParamInterface<TwoStage> {};

TEST_P(TowerTwoStageTargets, TakeTheirItemsInOrderOnly) {
  const TwoStage& c = GetParam();
  give({c.first, c.second});
  open(c.spot);
  g.play("drag " + std::to_string(c.second) + " " + inner(c.spot) + ".hitMc\nsettle\n");
  EXPECT_EQ(flag(c.secondDone), 0) << "the second item is refused first";
  EXPECT_EQ(inventory().size(), 2u);
  g.play("drag " + std::to_string(c.first) + " " + inner(c.spot) + ".hitMc\n");
  EXPECT_EQ(flag(c.firstDone), 1) << "recorded at the drop";
  EXPECT_TRUE(g.state()["locked"]) << "no gap with input open after the drop";
  g.play("settle\ndrag " + std::to_string(c.second) + " " + inner(c.spot) + ".hitMc1\n");
  EXPECT_EQ(flag(c.secondDone), 1) << "recorded at the drop";
  g.play("settle\n");
  EXPECT_EQ(label(c.spot), c.endLabel);
  if (c.end) g.play("expect-clip " + inner(c.spot) + ".obj" + std::to_string(c.end) + "_0 clickable true\n");
  // Opened again, the spot shows its end at once.
  g.play("tap level.DownBtn\nsettle\n");
  open(c.spot);
  EXPECT_EQ(label(c.spot), c.endLabel);
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerTwoStageTargets,
                         ::testing::Values(TwoStage{"Spot3", 3, 15, 11, 15, 16, 0, "a5"},
                                           TwoStage{"Spot11", 11, 27, 23, 28, 29, 26, "a4"},
                                           TwoStage{"Spot16", 16, 1, 5, 3, 4, 7, "a5"},
                                           TwoStage{"Spot21", 21, 14, 7, 13, 14, 15, "a4"}),
                         [](auto& info) { return std::string(info.param.name); });

// Spots 11 and 21 want each item only 300 ms after they show, with input locked meanwhile.
TEST_F(ClockTower, SpotsElevenAndTwentyOneWaitBeforeTheyWantAnItem) {
  give({27});
  go(2);
  g.play("tap level.Clip2.m11\nwait 100\n");
  EXPECT_TRUE(g.state()["locked"]);
  EXPECT_EQ(g.room().drag.HIT.HIT_ID, 0);
  g.play("wait 300\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(g.room().drag.HIT.HIT_ID, 27);
}

// Item 5 serves spots 16 and 20, in either order: it comes back once, after the first use.
class TowerBrassKey : public ClockTower, public ::testing::WithParamInterface<bool> {};

TEST_P(TowerBrassKey, ComesBackOnceWhicheverSpotIsFirst) {
  bool sixteenFirst = GetParam();
  set({3});  // spot 16 already has its first item
  give({5});
  auto use = [&](int k) {
    open(k);
    g.play("drag 5 " + inner(k) + (k == 16 ? ".hitMc1" : ".hitMc") + "\nsettle\ntap level.DownBtn\nsettle\n");
  };
  use(sixteenFirst ? 16 : 20);
  EXPECT_EQ(inventory(), json::array({5})) << "back after the first use";
  use(sixteenFirst ? 20 : 16);
  EXPECT_EQ(inventory(), json::array()) << "gone after the second";
  EXPECT_EQ(flag(4) + flag(5), 2);
  EXPECT_EQ(flag(6) + flag(7), 1) << "exactly one return";
  open(sixteenFirst ? 16 : 20);  // shown again, the spot returns nothing more
  g.play("tap level.DownBtn\nsettle\n");
  EXPECT_EQ(inventory(), json::array());
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerBrassKey, ::testing::Bool(),
                         [](auto& info) { return info.param ? "SixteenFirst" : "TwentyFirst"; });

// ---------------------------------------------------------------- the other spots

TEST_F(ClockTower, TheShelfThumbnailLosesEachThingAsItIsTaken) {
  go(2);
  g.play("tap level.Clip2.m7\nsettle\ntap " + inner(7) + ".obj6_0\nsettle\ntap level.DownBtn\nsettle\n");
  g.play("expect-clip level.Clip2.m7.m7_2 label a1\nexpect-clip level.Clip2.m7.m7_2.c1 shown false\n"
         "expect-clip level.Clip2.m7.m7_2.c2 shown true\n");
  g.play("tap level.Clip2.m7\nsettle\ntap " + inner(7) + ".obj3_0\nsettle\ntap level.DownBtn\nsettle\n");
  g.play("expect-clip level.Clip2.m7.m7_2 label a2\nexpect-clip level.Clip2.m7 clickable false\n");
}

// Spot 8 takes item 26 before its puzzle shows; leaving after the drop and coming back goes
// straight to the puzzle.
TEST_F(ClockTower, ThePipePuzzleKeepsItsValveAndWaitsForItBeforeTheTiles) {
  give({26});
  open(8);
  g.play("tap " + inner(8) + ".ClickMc\nsettle\n");
  EXPECT_EQ(label(8), "a2");
  g.play("drag 26 " + inner(8) + ".hitMc\n");
  EXPECT_EQ(flag(32), 1);
  EXPECT_EQ(label(8), "a3") << "the puzzle at once: no gap with input open";
  g.play("settle\ntap level.DownBtn\nsettle\n");
  EXPECT_EQ(label(8), "a1");
  g.play("tap " + inner(8) + ".ClickMc\nsettle\n");
  EXPECT_EQ(label(8), "a3");
  EXPECT_TRUE(g.state()["nested"]);
}

struct PageCase {
  int page, holder, item, done, gives;
};

class TowerPageTargets : public ClockTower, public ::testing::WithParamInterface<PageCase> {};

// The pages that take their item in two labels show their content at the drop, with the flag.
TEST_P(TowerPageTargets, RecordTheItemAtTheDropAndGiveTheirContent) {
  const PageCase& c = GetParam();
  give({c.holder, c.item});
  g.play("inspect " + std::to_string(c.holder) + "\nsettle\n");
  std::string page = "level.InWind.in_" + std::to_string(c.page);
  g.play("drag " + std::to_string(c.item) + " " + page + ".hitMc\n");
  EXPECT_EQ(flag(c.done), 1);
  g.play("settle\ntap " + page + ".obj" + std::to_string(c.gives) + "_0\nsettle\n");
  EXPECT_EQ(inventory(), json::array({c.gives})) << "the holder leaves with its content";
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerPageTargets,
                         ::testing::Values(PageCase{1, 16, 17, 19, 18}, PageCase{2, 2, 3, 2, 5},
                                           PageCase{4, 12, 8, 11, 13}, PageCase{5, 20, 22, 23, 23}),
                         [](auto& info) { return "page" + std::to_string(info.param.page); });

TEST_F(ClockTower, TheMedalsPageIsTheClueAndTheMedalStays) {
  give({25});
  g.play("inspect 25\nsettle\ntap level.CloseBtn\nsettle\n");
  EXPECT_EQ(flag(25), 1);
  EXPECT_EQ(inventory(), json::array({25}));
}

// ---------------------------------------------------------------- saved in mid-animation

// The app goes to the background while an animation runs (input is locked, so nothing else can
// come): the relaunched game has the step done and does not ask for the item again.
TEST_F(ClockTower, ASaveDuringTheClueAnimationOfSpotThreeKeepsTheClue) {
  set({15});
  give({11});
  open(3);
  g.play("drag 11 " + inner(3) + ".hitMc1\nwait 50\n");
  ASSERT_TRUE(g.state()["locked"]);
  g.play("background\n");
  relaunchAndContinue();
  EXPECT_EQ(g.state()["spot"], 3);
  EXPECT_EQ(flag(16), 1);
  EXPECT_EQ(label(3), "a5") << "the clue of spot 10 shows";
  EXPECT_EQ(inventory(), json::array());
}

TEST_F(ClockTower, ASaveWhileTheMedalLockOpensKeepsItOpen) {
  set({25});
  give({25});
  open(4);
  g.play("tap " + inner(4) + ".clickmc\nsettle\n");
  turn(4, 1, 4);
  turn(4, 3, 5);
  ASSERT_TRUE(g.state()["locked"]) << "the lock opens";
  EXPECT_EQ(flag(26), 1) << "the medal leaves with the lock open";
  g.play("background\n");
  relaunchAndContinue();
  EXPECT_EQ(label(4), "a4");
  EXPECT_EQ(inventory(), json::array());
}

// ---------------------------------------------------------------- the panel's pictures

struct OpenedCase {
  const char* name;
  int item, page, tool;
};

// Each thing opened on its page looks opened in the panel: at once, after the window is closed
// and after the app was gone and the level continued.
TEST_F(ClockTower, ThingsOpenedOnTheirPagesLookOpenedInThePanel) {
  const OpenedCase cases[] = {{"toolbox", 2, 2, 3}, {"envelope", 12, 4, 8}, {"wired casket", 16, 1, 17}, {"sack", 20, 5, 22}};
  for (const OpenedCase& c : cases) give({c.item, c.tool});
  for (const OpenedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string slot = "pannals.content3.md" + std::to_string(c.item), page = "level.InWind.in_" + std::to_string(c.page);
    g.play("expect-clip " + slot + " label a1\ninspect " + std::to_string(c.item) + "\nsettle\ndrag " +
           std::to_string(c.tool) + " " + page + ".hitMc\nsettle\nexpect-clip " + slot + " label a2\n"
           "tap level.CloseBtn\nsettle\nexpect-clip " + slot + " label a2\n");
  }
  g.play("background\n");
  relaunchAndContinue();
  for (const OpenedCase& c : cases) g.play("expect-clip pannals.content3.md" + std::to_string(c.item) + " label a2\n");
}

class TowerDoorKey : public ClockTower, public ::testing::WithParamInterface<bool> {};

TEST_P(TowerDoorKey, EndsTheLevelAlsoAfterASaveInTheDoorsAnimation) {
  give({4});
  open(18);
  g.play("drag 4 " + inner(18) + ".hitMc\n");
  EXPECT_EQ(flag(33), 1);
  if (GetParam()) {
    g.play("wait 50\nbackground\n");
    relaunchAndContinue();
  }
  g.play("settle\n");
  EXPECT_EQ(g.state()["finish"], "a1");
}

INSTANTIATE_TEST_SUITE_P(ClockTower, TowerDoorKey, ::testing::Bool(),
                         [](auto& info) { return info.param ? "SavedMidway" : "Straight"; });

}  // namespace
