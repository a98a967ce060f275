// Level two's own rules: the items that serve twice, the medallion quarters of the casket, the
// wheel locks that wait for their clues, the two spots that only something else opens, the mended
// steps of the lantern, the casket, the stone jug and the clock, and a game left in the middle.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/room.h"
#include "shell/main_class.h"
#include "state/log_capture.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

const std::string kChooseLevel2 = "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.l2\nsettle\n";

class LevelTwo : public ::testing::Test {
 protected:
  void SetUp() override { start(g); }
  static void start(PlayedGame& game) { game.play(std::string(PlayedGame::kToCarousel) + kChooseLevel2 + PlayedGame::kPlay); }

  state::ProgressRecord& record() { return *g.room().ClassRef; }
  int flag(int i) { return record().HitProcessArr[i]; }
  // Puts items into the panel as if they had been picked up.
  void give(std::vector<int> items) {
    g.driver().stage().run([&] {
      for (int n : items) {
        record().ObjectTakeArr.set(n, 1);
        record().array.insert(record().array.begin(), n);
      }
      g.main().funloop();
    });
  }
  void set(std::vector<int> flags) {
    g.driver().stage().run([&] {
      for (int f : flags) record().HitProcessArr.set(f, 1);
    });
  }
  void go(int view) {
    std::string here = g.state()["view"];
    int at = here[1] - '0';
    for (; at < view; ++at) g.play("tap level.RightBtn\nsettle\n");
    for (; at > view; --at) g.play("tap level.LeftBtn\nsettle\n");
  }
  static std::string spot(int view, int k) { return "level.Clip" + std::to_string(view) + ".m" + std::to_string(k); }
  static std::string inner(int view, int k) { return spot(view, k) + ".m" + std::to_string(k) + "_1"; }
  // Opens spot k the way a tap does, also one that the level keeps closed until later.
  void open(int view, int k) {
    go(view);
    g.driver().stage().run([&] {
      game::Room& R = g.room();
      R.ClassRef->CompleteArr.set(k, 0);
      const game::View& v = g.game().scenes.level[2].viewRows.at(view);
      R.views.ZoomCallFun(v.first, v.last);
      display::Clip& m = R.views.ZoomMC->get("m" + std::to_string(k));
      display::MouseEvent e{display::EventType::Click, &m, &m, 0, 0};
      R.views.ZoomPressedFun(e);
    });
    g.play("settle\n");
  }
  void down() {
    if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
    if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
  }
  json inventory() { return g.state()["inventory"]; }
  // Lets the game run until the state line's key has the value (at most two seconds).
  void waitFor(const std::string& key, const json& value) {
    for (int ms = 0; ms < 2000 && g.state()[key] != value; ms += 20) g.play("wait 20\n");
    ASSERT_EQ(g.state()[key], value);
  }
  bool inHand(int item) {
    json inv = inventory();
    return std::find(inv.begin(), inv.end(), item) != inv.end();
  }
  void backToLevel() {
    g.play(std::string(PlayedGame::kToCarousel) + kChooseLevel2 + "tap SelectionMc.loadbtn\nsettle\n");
  }
  PlayedGame g;
};

// ---------------------------------------------------------------- items that serve twice

struct Use {
  int view, spot;
  const char* child;
  std::vector<int> before;  // flags of the earlier steps the target needs
};
struct TwoUses {
  int item;
  Use a, b;
};

struct TwoUseCase {
  TwoUses item;
  bool reversed;
};

class TwoUseItem : public LevelTwo, public ::testing::WithParamInterface<TwoUseCase> {
 protected:
  void use(int item, const Use& u) {
    set(u.before);
    open(u.view, u.spot);
    g.play("drag " + std::to_string(item) + " " + inner(u.view, u.spot) + "." + u.child + "\nsettle\n");
    down();
  }
};

TEST_P(TwoUseItem, ComesBackOnceAfterTheFirstUseInEitherOrder) {
  const TwoUses& p = GetParam().item;
  const Use& first = GetParam().reversed ? p.b : p.a;
  const Use& second = GetParam().reversed ? p.a : p.b;
  give({p.item});
  use(p.item, first);
  EXPECT_EQ(inventory(), json::array({p.item})) << "back after the first use";
  use(p.item, second);
  EXPECT_FALSE(inHand(p.item)) << "gone after the second use";
  open(first.view, first.spot);
  down();
  EXPECT_FALSE(inHand(p.item)) << "the first target gives nothing back a second time";
}

const TwoUses kTwoUses[] = {{3, {2, 11, "hitMc", {}}, {1, 1, "hitMc", {}}},
                            {8, {2, 10, "hitMc", {}}, {1, 2, "hitMc", {}}},
                            {11, {2, 9, "hitMc", {}}, {1, 4, "hitMc1", {22}}}};

INSTANTIATE_TEST_SUITE_P(LevelTwo, TwoUseItem,
                         ::testing::Values(TwoUseCase{kTwoUses[0], false}, TwoUseCase{kTwoUses[0], true},
                                           TwoUseCase{kTwoUses[1], false}, TwoUseCase{kTwoUses[1], true},
                                           TwoUseCase{kTwoUses[2], false}, TwoUseCase{kTwoUses[2], true}),
                         [](auto& info) {
                           return "item" + std::to_string(info.param.item.item) + (info.param.reversed ? "_otherOrder" : "");
                         });

// ---------------------------------------------------------------- the casket's four quarters

TEST_F(LevelTwo, QuartersGoIntoTheCasketInAnyOrderAndAcrossARelaunch) {
  // Quarters 3 and 1 first, from wherever they lie: the slot counts the quarters in hand.
  g.driver().stage().run([&] {
    for (int k : {3, 1}) ++record().objectCount(4), record().objectPiece(4, k) = 1;
    record().ObjectTakeArr.set(4, 1);
    record().array.insert(record().array.begin(), 4);
    g.main().funloop();
    g.game().reset.SameObjectFun();
  });
  give({17});
  g.play("expect-clip pannals.content1.md4.stxt text 2\n");
  g.play("inspect 17\nsettle\ndrag 4 level.InWind.in_2.hitMc\nsettle\n");
  EXPECT_EQ(record().objectHitCount(4), 1);
  EXPECT_EQ(flag(32), 1);
  g.play("expect-clip level.InWind.in_2.same1 label a2\nexpect-clip level.InWind.in_2.same2 label a1\n"
         "expect-clip pannals.content1.md4.stxt text 1\n");
  g.play("tap level.CloseBtn\nsettle\n");
  // Home, and the app is gone; back again with the two other quarters picked up meanwhile.
  g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\nrelaunch\n");
  backToLevel();
  EXPECT_EQ(record().objectHitCount(4), 1);
  g.play("expect-clip pannals.content1.md4.stxt text 1\n");
  g.driver().stage().run([&] {
    for (int k : {4, 2}) ++record().objectCount(4), record().objectPiece(4, k) = 1;
    g.game().reset.SameObjectFun();
  });
  g.play("inspect 17\nsettle\n");
  g.play("expect-clip level.InWind.in_2.same1 label a2\nexpect-clip level.InWind.in_2.same2 label a1\n");
  for (int n = 2; n <= 4; ++n) g.play("drag 4 level.InWind.in_2.hitMc\nsettle\n");
  EXPECT_EQ(record().objectHitCount(4), 4);
  EXPECT_EQ(flag(35), 1);
  EXPECT_EQ(flag(36), 1);
  EXPECT_FALSE(inHand(4)) << "no quarter left in hand";
  EXPECT_EQ(record().ObjectTakeArr[4], 0);
  g.play("expect-clip level.InWind.in_2 label a2\ntap level.InWind.in_2.obj18_0\nsettle\n");
  EXPECT_TRUE(inHand(18));
  EXPECT_FALSE(inHand(17)) << "the emptied casket leaves the panel";
}

// A casket left with its four quarters in but its last step not recorded is complete, not a
// casket that asks for quarters nobody holds any more.
TEST_F(LevelTwo, FourPlacedQuartersCountAsACompleteCasket) {
  g.driver().stage().run([&] {
    for (int f : {32, 33, 34, 35}) record().HitProcessArr.set(f, 1);
    record().objectHitCount(4) = 4;
    for (int k = 1; k <= 4; ++k) record().objectPiece(4, k) = 1;
  });
  give({17});
  g.play("inspect 17\nsettle\nexpect-clip level.InWind.in_2 label a2\n");
  EXPECT_NE(g.room().drag.HIT.HIT_ID, 4) << "no quarter is asked for";
  g.play("expect-clip level.InWind.in_2.obj18_0 clickable true\n");
}

// ---------------------------------------------------------------- the wheel locks

struct WheelLock {
  int view, spot, clue, done, consumes, wrap;
  std::vector<int> answer;
};

class WheelLocks : public LevelTwo, public ::testing::WithParamInterface<WheelLock> {
 protected:
  std::string turn(int wheel, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "tap " + inner(GetParam().view, GetParam().spot) + ".c" + std::to_string(wheel) + "\n";
    return s;
  }
  std::string setRight() {
    std::string s;
    for (int w = 1; w <= 4; ++w) s += turn(w, GetParam().answer[w - 1] - 1);
    return s;
  }
  void enterStage() {
    open(GetParam().view, GetParam().spot);
    g.play("tap " + inner(GetParam().view, GetParam().spot) + ".clickmc\nsettle\nexpect nested true\n");
  }
  std::string label() { return "expect-clip " + inner(GetParam().view, GetParam().spot) + " label "; }
};

TEST_P(WheelLocks, IgnoreTheRightSettingUntilTheirClueIsKnown) {
  const WheelLock& p = GetParam();
  if (p.consumes) give({p.consumes});
  enterStage();
  g.play(setRight() + "settle\n" + label() + "a2\n");
  EXPECT_EQ(flag(p.done), 0);
  // A wheel goes round through its symbols and back to the first.
  g.play(turn(1, p.wrap - 1) + "expect-clip " + inner(p.view, p.spot) + ".c1 frame " + std::to_string(p.answer[0]) + "\n");
  down();
  set({p.clue});
  enterStage();
  g.play("expect-clip " + inner(p.view, p.spot) + ".c4 frame 1\n");  // the wheels start over
  g.play(setRight() + "wait 200\n");
  EXPECT_TRUE(g.state()["locked"]) << "locked while the lock opens";
  EXPECT_FALSE(g.state()["nested"]);
  g.play("settle\n" + label() + "a4\n");
  EXPECT_EQ(flag(p.done), 1);
  if (p.consumes) EXPECT_FALSE(inHand(p.consumes)) << "the clue is used up when its lock opens";
}

// A setting that is already right when the clue becomes known opens only at a click that leaves
// every wheel right again: once round the last wheel.
TEST_P(WheelLocks, RecheckAnAlreadyRightSettingOnlyAfterAWheelWentRound) {
  const WheelLock& p = GetParam();
  enterStage();
  g.play(setRight() + "settle\n");
  set({p.clue});
  g.play(turn(4, p.wrap - 2) + "settle\n" + label() + "a2\n");
  g.play(turn(4, 1) + "settle\n" + label() + "a4\n");
}

INSTANTIATE_TEST_SUITE_P(LevelTwo, WheelLocks,
                         ::testing::Values(WheelLock{1, 3, 27, 28, 15, 5, {4, 3, 2, 1}},
                                           WheelLock{2, 7, 24, 25, 12, 11, {3, 1, 10, 2}},
                                           WheelLock{3, 13, 30, 31, 0, 11, {8, 1, 5, 7}},
                                           WheelLock{4, 14, 2, 3, 0, 11, {1, 9, 2, 10}}),
                         [](auto& info) { return "spot" + std::to_string(info.param.spot); });

// ---------------------------------------------------------------- spots opened by something else

TEST_F(LevelTwo, TheScreenOpensOnlyOnceTheMagicLanternShinesAndClosesForGoodWithItsLock) {
  g.play("expect-clip " + spot(1, 5) + " clickable false\n");
  give({14});
  g.play("drag 14 level.Clip1.camera.hitMc\n");
  EXPECT_EQ(flag(29), 1) << "recorded at the drop";
  g.play("settle\nexpect-clip " + spot(1, 5) + " clickable true\ntap " + spot(1, 5) + "\nsettle\n");
  g.play("tap " + inner(1, 5) + ".clickmc\nsettle\n");
  EXPECT_EQ(flag(30), 1);
  down();
  g.play("expect-clip " + spot(1, 5) + " clickable true\n");  // the picture stays to be looked at
  set({31});
  g.play("tap level.RightBtn\nsettle\ntap level.LeftBtn\nsettle\nexpect-clip " + spot(1, 5) + " clickable false\n");
}

TEST_F(LevelTwo, TheHiddenHatchOpensOnlyWhenTheClockHasStruckAndTheClockStrikesOnce) {
  go(2);
  g.play("expect-clip " + spot(2, 10) + " clickable false\n");
  give({7});
  g.play("tap 350 150\nsettle\ndrag 7 " + inner(2, 8) + ".hitMc\n");
  waitFor("spot", 0);  // the clock's close-up closes so that the clock strikes in the room
  g.play("wait 40\n");
  EXPECT_TRUE(g.state()["locked"]) << "input waits while it strikes";
  g.play("expect-clip " + spot(2, 10) + " clickable false\nsettle\n");
  EXPECT_EQ(flag(11), 1);
  g.play("expect-clip " + spot(2, 10) + " clickable true\nexpect-clip level.Clip2.m8.m8_2 label a3\n");
  // Later set-ups of the view show the struck clock and do not run its end again.
  state_testing::LogCapture log;
  spdlog::default_logger()->set_level(spdlog::level::debug);
  g.play("tap level.LeftBtn\nsettle\ntap level.RightBtn\nsettle\ntap " + spot(2, 11) + "\nsettle\ntap level.DownBtn\nsettle\n");
  EXPECT_FALSE(g.state()["locked"]);
  g.play("expect-clip level.Clip2.m8.m8_2 label a3\nexpect-clip " + spot(2, 10) + " clickable true\n");
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("chime"), std::string::npos) << line;
}

// The app sent away while the clock strikes: the strike was not finished, so it comes again and
// the hatch still opens.
TEST_F(LevelTwo, AClockInterruptedWhileStrikingStrikesAgainOnTheNextVisit) {
  go(2);
  give({7});
  g.play("tap 350 150\nsettle\ndrag 7 " + inner(2, 8) + ".hitMc\n");
  waitFor("spot", 0);
  g.play("wait 40\n");
  ASSERT_TRUE(g.state()["locked"]) << "still striking";
  g.play("background\nrelaunch\n");
  backToLevel();
  EXPECT_EQ(g.state()["view"], "a2");
  g.play("settle\nexpect-clip " + spot(2, 10) + " clickable true\n");
  EXPECT_EQ(flag(11), 1);
}

struct OpenedCase {
  const char* name;
  int item;
  std::vector<int> tools;
  const char* opening;
};

// The bag and the tin in the panel look as their pages left them: shut, then open once opened,
// also after the window is closed and after the app was gone and the level continued. (The
// casket, which wants all four quarters, is checked by the playthrough.)
TEST_F(LevelTwo, TheBagAndTheTinInThePanelLookAsTheirPagesLeftThem) {
  const OpenedCase cases[] = {{"ditty bag", 2, {5}, "drag 5 level.InWind.in_1.hitMc"},
                              {"biscuit tin", 16, {}, "tap level.InWind.in_4.clickmc"}};
  for (const OpenedCase& c : cases) {
    give(c.tools);
    give({c.item});
  }
  for (const OpenedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string slot = "pannals.content1.md" + std::to_string(c.item);
    g.play("expect-clip " + slot + " label a1\ninspect " + std::to_string(c.item) + "\nsettle\n" + c.opening +
           "\nsettle\nexpect-clip " + slot + " label a2\ntap level.CloseBtn\nsettle\nexpect-clip " + slot + " label a2\n");
  }
  g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\nrelaunch\n");
  backToLevel();
  for (const OpenedCase& c : cases) g.play("expect-clip pannals.content1.md" + std::to_string(c.item) + " label a2\n");
}

// ---------------------------------------------------------------- mended steps

TEST_F(LevelTwo, TheLanternSlideIsRecordedAtItsDropSoThatAnInterruptionKeepsIt) {
  give({14});
  g.play("drag 14 level.Clip1.camera.hitMc\nwait 50\nbackground\nrelaunch\n");
  backToLevel();
  g.play("settle\n");
  EXPECT_NE(g.room().drag.HIT.HIT_ID, 14) << "the lantern does not ask again for a slide that is gone";
  g.play("expect-clip level.Clip1.camera label a3\nexpect-clip " + spot(1, 5) + " clickable true\n");
}

TEST_F(LevelTwo, TheStoneJugCracksWithInputLocked) {
  give({13});
  go(4);
  g.play("drag 13 level.Clip4.stone.hitMc\n");
  EXPECT_TRUE(g.state()["locked"]);
  g.play("settle\n");
  EXPECT_FALSE(g.state()["locked"]);
  g.play("expect-clip level.Clip4.stone.obj14_0 clickable true\n");
}

// ---------------------------------------------------------------- a game left in the middle

TEST_F(LevelTwo, ContinueRestoresTheViewTheOpenSpotTheInventoryAndTheQuarters) {
  g.driver().stage().run([&] {
    ++record().objectCount(4), record().objectPiece(4, 2) = 1;
    record().ObjectTakeArr.set(4, 1);
    record().array.insert(record().array.begin(), 4);
    g.game().reset.SameObjectFun();
  });
  give({8, 17});
  go(3);
  g.play("tap " + spot(3, 12) + "\nsettle\n");
  g.play("background\nrelaunch\n");
  backToLevel();
  EXPECT_EQ(g.state()["view"], "a3");
  EXPECT_EQ(g.state()["spot"], 12);
  EXPECT_EQ(inventory(), json::array({17, 8, 4}));
  g.play("expect-clip pannals.content1.md4.stxt text 1\nexpect-clip " + inner(3, 12) + ".clickmc clickable true\n");
  // With a page open instead: the page is not kept, the room and the panel are.
  g.play("tap level.DownBtn\nsettle\ninspect 17\nsettle\nexpect window a2\nbackground\nrelaunch\n");
  backToLevel();
  EXPECT_EQ(g.state()["view"], "a3");
  EXPECT_EQ(g.state()["window"], "");
  EXPECT_EQ(inventory(), json::array({17, 8, 4}));
  EXPECT_EQ(record().objectPiece(4, 2), 1);
}

}  // namespace
