// Level three's own rules where a slip would strand the player: the three-use screwdriver, the
// swap puzzle, the ten-switch lock, the lift and the jump to view 5, and games saved in between.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/stage.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

const std::string kChooseLevelThree = "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\n";

class LevelThree : public ::testing::Test {
 protected:
  void SetUp() override { g.play(std::string(PlayedGame::kToCarousel) + kChooseLevelThree + PlayedGame::kPlay); }
  state::ProgressRecord& record() { return *g.room().ClassRef; }
  // Puts items into the panel as if they had been picked up.
  void give(std::initializer_list<int> items) {
    g.driver().stage().run([&] {
      for (int n : items) record().ObjectTakeArr.set(n, 1), record().array.insert(record().array.begin(), n);
      g.main().funloop();
    });
  }
  void flags(std::initializer_list<int> on) {
    g.driver().stage().run([&] {
      for (int f : on) record().HitProcessArr.set(f, 1);
    });
  }
  void go(int view) {
    int at = std::string(g.state()["view"])[1] - '0';
    for (; at < view; ++at) g.play("tap level.RightBtn\nsettle\n");
    for (; at > view; --at) g.play("tap level.LeftBtn\nsettle\n");
  }
  bool inHand(int item) {
    json inv = g.state()["inventory"];
    return std::find(inv.begin(), inv.end(), item) != inv.end();
  }
  int flag(int i) { return record().HitProcessArr[i]; }
  void relaunchAndContinue() {
    g.play("relaunch\n" + std::string(PlayedGame::kToCarousel) + kChooseLevelThree + "tap SelectionMc.loadbtn\nsettle\n");
  }
  PlayedGame g;
};

// ---------------------------------------------------------------- the screwdriver

// Spot 23, page a1 (the brass cylinder, item 12) and page a2's third stage (the strongbox, item
// 16, once the silver key and the dial knob are in): in any order the screwdriver comes back
// after its first and second use, and not after its third.
TEST(LevelThreeScrewdriver, ComesBackAfterTwoOfItsThreeUsesInAnyOrder) {
  enum Use { Spot23, Cylinder, Strongbox };
  std::vector<Use> order{Spot23, Cylinder, Strongbox};
  do {
    PlayedGame g;
    g.play(std::string(PlayedGame::kToCarousel) + kChooseLevelThree + PlayedGame::kPlay);
    state::ProgressRecord& R = *g.room().ClassRef;
    g.driver().stage().run([&] {
      for (int n : {1, 12, 16}) R.ObjectTakeArr.set(n, 1), R.array.insert(R.array.begin(), n);
      R.HitProcessArr.set(42, 1), R.HitProcessArr.set(43, 1);  // the strongbox waits for the screwdriver
      g.main().funloop();
    });
    g.play("tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n");
    std::string names;
    for (int i = 0; i < 3; ++i) {
      names += std::to_string(order[i]) + " ";
      switch (order[i]) {
        case Spot23: g.play("tap level.Clip5.m23\nsettle\ndrag 1 level.Clip5.m23.m23_1.hitMc\nsettle\ntap level.DownBtn\nsettle\n"); break;
        case Cylinder: g.play("inspect 12\nsettle\ndrag 1 level.InWind.in_1.hitMc\nsettle\ntap level.CloseBtn\nsettle\n"); break;
        case Strongbox: g.play("inspect 16\nsettle\ndrag 1 level.InWind.in_2.hitMc2\nsettle\ntap level.CloseBtn\nsettle\n"); break;
      }
      json inv = g.state()["inventory"];
      bool back = std::find(inv.begin(), inv.end(), 1) != inv.end();
      EXPECT_EQ(back, i < 2) << "order " << names << "after use " << i + 1;
    }
    EXPECT_EQ(R.HitProcessArr[26] + R.HitProcessArr[27] + R.HitProcessArr[28], 3) << "order " << names;
    EXPECT_EQ(R.HitProcessArr[29] + R.HitProcessArr[30] + R.HitProcessArr[44], 2) << "two returns, order " << names;
  } while (std::next_permutation(order.begin(), order.end()));
}

// Scissors and oil can come back after their first use only, whichever target comes first.
TEST_F(LevelThree, TheScissorsAndTheOilCanComeBackOnce) {
  give({13, 28});
  go(2);
  g.play("tap level.Clip2.m11\nsettle\ndrag 13 level.Clip2.m11.m11_1.hitMc\nsettle\ntap level.DownBtn\nsettle\n");
  EXPECT_TRUE(inHand(13));
  go(3);
  g.play("tap level.Clip3.m17\nsettle\ndrag 13 level.Clip3.m17.m17_1.hitMc\nsettle\n");
  EXPECT_FALSE(inHand(13)) << "the second use keeps them";
  g.play("tap level.DownBtn\nsettle\ntap level.Clip3.m14\nsettle\ndrag 28 level.Clip3.m14.m14_1.hitMc\nsettle\n");
  EXPECT_TRUE(inHand(28));
  g.play("tap level.DownBtn\nsettle\ntap level.Clip3.m14\nsettle\n");
  EXPECT_EQ(std::count(record().array.begin(), record().array.end(), 28), 1) << "reopening the spot returns nothing more";
  g.play("tap level.DownBtn\nsettle\n");
  go(4);
  g.play("tap level.Clip4.m22\nsettle\ndrag 28 level.Clip4.m22.m22_1.hitMc\nsettle\n");
  EXPECT_FALSE(inHand(28));
}

// ---------------------------------------------------------------- the swap puzzle of spot 8

class TheTiles : public LevelThree {
 protected:
  void SetUp() override {
    LevelThree::SetUp();
    go(2);
    g.play("tap level.Clip2.m8\nsettle\n");
  }
  std::vector<int> pictures() {
    std::vector<int> out;
    for (int i = 1; i <= 5; ++i) out.push_back(tile(i).currentFrame());
    return out;
  }
  display::Clip& tile(int i) { return *g.main().currentLevelClip->find("Clip2.m8.m8_1.m" + std::to_string(i)); }
  void exchange(int a, int b) {
    g.play("tap level.Clip2.m8.m8_1.m" + std::to_string(a) + "\ntap level.Clip2.m8.m8_1.m" + std::to_string(b) + "\nsettle\n");
  }
};

TEST_F(TheTiles, FiveExchangesFromTheStartSolveItOnceThePostcardWasSeen) {
  give({17});
  flags({41});
  std::vector<std::pair<int, int>> moves{{2, 3}, {1, 2}, {4, 5}, {3, 4}, {4, 5}};
  for (size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(flag(52), 0) << "solved before exchange " << i + 1;
    exchange(moves[i].first, moves[i].second);
  }
  EXPECT_EQ(flag(52), 1);
  EXPECT_FALSE(inHand(17)) << "the postcard is used up";
  g.play("expect-clip level.Clip2.m8.m8_1 label a3\nexpect-clip level.Clip2.m8.m8_1.obj4_2 clickable true\n");
  EXPECT_FALSE(g.state()["locked"]);
}

TEST_F(TheTiles, AnExchangeSlidesForFourTenthsOfASecondWithInputLocked) {
  display::Clip& one = tile(1);
  double home = one.x();
  g.play("tap level.Clip2.m8.m8_1.m1\ntap level.Clip2.m8.m8_1.m2\nwait 200\n");
  EXPECT_TRUE(g.state()["locked"]);
  EXPECT_NE(one.x(), home) << "sliding";
  g.play("wait 300\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(one.x(), home) << "back at its own place";
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3, 4, 5}));
}

// Tile 1 only trades with tile 2: tile 1 then 3, or a tile with itself, changes nothing and
// forgets the first tile 50 ms later.
TEST_F(TheTiles, RefusedPairsChangeNothing) {
  for (auto [a, b] : {std::pair{1, 3}, {1, 1}, {5, 3}, {2, 4}}) {
    exchange(a, b);
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5})) << a << " then " << b;
    EXPECT_FALSE(g.state()["locked"]);
  }
  exchange(4, 5);  // a fresh pair: the refused tiles were forgotten
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 5, 4}));
}

// A click inside the 50 ms after a refused pair still counts as the second of that pair; the
// exchange it starts must finish, and input come back.
TEST_F(TheTiles, AClickInsideTheDeselectionWaitFinishesItsExchange) {
  // Three clicks faster than a tap can come: within one frame.
  g.driver().stage().run([&] {
    for (int i : {1, 3, 2}) {
      display::MouseEvent e{display::EventType::Click, &tile(i), &tile(i), 0, 0};
      tile(i).dispatch(e);
    }
  });
  g.play("wait 100\nsettle\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(pictures(), (std::vector<int>{2, 1, 3, 4, 5}));
  EXPECT_EQ(tile(1).x(), tile(1).var("homeX"));
}

TEST_F(TheTiles, TheAnswerBeforeThePostcardOpensNothingUntilTheNextPair) {
  give({17});
  for (auto [a, b] : std::vector<std::pair<int, int>>{{2, 3}, {1, 2}, {4, 5}, {3, 4}, {4, 5}}) exchange(a, b);
  EXPECT_EQ(pictures(), (std::vector<int>{3, 1, 5, 4, 2}));
  EXPECT_EQ(flag(52), 0) << "the postcard was not seen yet";
  g.play("inspect 17\nsettle\ntap level.CloseBtn\nsettle\n");
  exchange(2, 2);
  EXPECT_EQ(flag(52), 1);
}

TEST_F(TheTiles, ClosingTheSpotStartsThePicturesOver) {
  exchange(1, 2);
  g.play("tap level.Clip2.m8.m8_1.m4\ntap level.DownBtn\nsettle\ntap level.Clip2.m8\nsettle\n");
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5}));
  exchange(4, 5);
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 5, 4})) << "no selection left over from before";
}

// ---------------------------------------------------------------- locks

TEST_F(LevelThree, TheTenSwitchesToggleAndOpenOnlyOnceTheLampsWereSeen) {
  g.play("tap level.Clip1.m5\nsettle\ntap level.Clip1.m5.m5_1.ClickMc\nsettle\n");
  std::string p = "level.Clip1.m5.m5_1.d";
  g.play("tap " + p + "1\nexpect-clip " + p + "1 frame 2\ntap " + p + "1\nexpect-clip " + p + "1 frame 1\n");
  std::string answer;
  for (int w : {1, 3, 5, 8}) answer += "tap " + p + std::to_string(w) + "\n";
  g.play(answer + "settle\nexpect-clip level.Clip1.m5.m5_1 label a2\n");
  EXPECT_EQ(flag(21), 0) << "the lamp board was not lit yet";
  flags({20});
  g.play("tap " + p + "10\ntap " + p + "10\nwait 100\n");
  EXPECT_TRUE(g.state()["locked"]) << "locked while the lock opens";
  g.play("settle\nexpect-clip level.Clip1.m5.m5_1 label a4\n");
  EXPECT_EQ(flag(21), 1);
  EXPECT_FALSE(g.state()["nested"]);
  g.play("tap level.Clip1.m5.m5_1.obj6_0\nsettle\ntap level.DownBtn\nsettle\n");
  EXPECT_EQ(g.state()["spot"], 0) << "one Down closes the spot after the lock";
}

TEST_F(LevelThree, TheZodiacDialOpensAfterFiveClicksAndKeepsTheCard) {
  give({8});
  flags({10});
  go(3);
  g.play("tap level.Clip3.m13\nsettle\ntap level.Clip3.m13.m13_1.ClickMc\nsettle\n");
  for (int i = 0; i < 5; ++i) g.play("tap level.Clip3.m13.m13_1.d1\n");
  g.play("settle\nexpect-clip level.Clip3.m13.m13_1 label a4\n");
  EXPECT_FALSE(inHand(8)) << "the zodiac card is used up";
  // A full turn: twelve positions, then the first again.
  PlayedGame h;
  h.play(std::string(PlayedGame::kToCarousel) + kChooseLevelThree + PlayedGame::kPlay +
         "tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.Clip3.m13\nsettle\ntap level.Clip3.m13.m13_1.ClickMc\nsettle\n");
  for (int i = 0; i < 12; ++i) h.play("tap level.Clip3.m13.m13_1.d1\n");
  h.play("expect-clip level.Clip3.m13.m13_1.d1 frame 1\n");
}

// ---------------------------------------------------------------- short waits and pages

// The clockwork safe (spot 26) and the strongbox (page a2) want their next item 300 ms after the
// last; left within that time, the wait must not take the place of the target the player turned
// to meanwhile.
TEST_F(LevelThree, AWaitLeftBehindDoesNotReplaceANewerTarget) {
  struct Case {
    const char* name;
    std::string use, leave;
  } cases[] = {
      {"the safe, left with Down for the telescope mount", "tap level.Clip5.m26\nsettle\ndrag 3 level.Clip5.m26.m26_1.hitMc\n",
       "tap level.DownBtn\ntap level.Clip5.m23\n"},
      {"the strongbox's first stage, closed over the telescope mount",
       "tap level.Clip5.m23\nsettle\ninspect 16\nsettle\ndrag 24 level.InWind.in_2.hitMc\n", "tap level.CloseBtn\n"},
      {"the strongbox's second stage, closed over the telescope mount",
       "tap level.Clip5.m23\nsettle\ninspect 16\nsettle\ndrag 24 level.InWind.in_2.hitMc\nsettle\n"
       "drag 14 level.InWind.in_2.hitMc1\n",
       "tap level.CloseBtn\n"},
  };
  for (auto& c : cases) {
    PlayedGame h;
    h.play(std::string(PlayedGame::kToCarousel) + kChooseLevelThree + PlayedGame::kPlay);
    h.driver().stage().run([&] {
      auto& R = *h.room().ClassRef;
      for (int n : {1, 3, 14, 16, 24}) R.ObjectTakeArr.set(n, 1), R.array.insert(R.array.begin(), n);
      h.main().funloop();
    });
    h.play("tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n");
    h.play(c.use + "wait 50\n" + c.leave + "wait 400\n");
    ASSERT_EQ(h.state()["spot"], 23) << c.name;
    EXPECT_EQ(h.room().drag.HIT.HIT_ID, 1) << c.name;
    h.play("drag 1 level.Clip5.m23.m23_1.hitMc\nsettle\n");
    EXPECT_EQ(h.room().ClassRef->HitProcessArr[26], 1) << c.name << ": the mount takes the screwdriver";
  }
}

// A page opened within the safe's 300 ms keeps its own target; the safe's next stage waits
// until the page is closed.
TEST_F(LevelThree, APageOpenedDuringTheSafesWaitKeepsItsTarget) {
  give({3, 26, 12, 1});
  go(5);
  g.play("tap level.Clip5.m26\nsettle\ndrag 3 level.Clip5.m26.m26_1.hitMc\nwait 50\ninspect 12\nwait 400\n");
  ASSERT_EQ(g.state()["window"], "a1");
  g.play("drag 1 level.InWind.in_1.hitMc\nsettle\n");
  EXPECT_EQ(flag(27), 1) << "the cylinder took the screwdriver";
  g.play("tap level.CloseBtn\nsettle\ndrag 26 level.Clip5.m26.m26_1.hitMc1\nsettle\n");
  EXPECT_EQ(flag(5), 1) << "the safe took the winding key";
}

// The room's view refreshes close an open page (also Home and Continue): the item it showed is
// no longer inspected, so the next pickup does not take it out of the panel.
TEST_F(LevelThree, APageClosedByARefreshLeavesItsItemInThePanel) {
  give({25, 16});
  go(2);
  g.play("inspect 25\nsettle\n");
  g.driver().stage().run([&] { g.game().reset.LEVELSInitCallFun(); });
  g.play("settle\ntap level.Clip2.obj12_0\nsettle\n");
  EXPECT_TRUE(inHand(25));
  g.play("inspect 16\nsettle\ntap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\ntap LevelSelectMc.l3\nsettle\n"
         "tap SelectionMc.loadbtn\nsettle\n");
  EXPECT_EQ(g.state()["window"], "");
  g.play("tap level.Clip2.obj24_0\nsettle\n");
  EXPECT_TRUE(inHand(16));
}

// ---------------------------------------------------------------- the orrery (spot 20)

TEST_F(LevelThree, TheOrreryTakesFourPlanetsInPlacingOrderAndLocksWhileItTurns) {
  go(4);
  g.driver().stage().run([&] {
    for (int k : {3, 1, 4, 2}) record().objectPiece(4, k) = 1;
    record().objectCount(4) = 4;
    record().ObjectTakeArr.set(4, 1);
    record().array = {4};
    g.main().funloop();
  });
  g.play("tap level.Clip4.m20\nsettle\n");
  for (int n = 1; n <= 3; ++n) {
    g.play("drag 4 level.Clip4.m20.m20_1.hitMc\nsettle\n");
    g.play("expect-clip level.Clip4.m20.m20_1.same" + std::to_string(n) + " label a2\n");
    EXPECT_EQ(flag(52 + n), 1);
  }
  g.play("drag 4 level.Clip4.m20.m20_1.hitMc\n");
  EXPECT_TRUE(g.state()["locked"]) << "the orrery turns with input locked";
  EXPECT_EQ(record().ObjectTakeArr[4], 0) << "no planet left in hand";
  EXPECT_FALSE(inHand(4));
  g.play("settle\nexpect-clip level.Clip4.m20.m20_1 label a3\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(flag(57), 1);
}

TEST_F(LevelThree, APlanetTakenAfterTheLastHeldOneWasPlacedShowsTheCountOne) {
  go(2);
  flags({15});
  g.play("tap level.Clip2.m7\nsettle\ntap level.Clip2.m7.m7_1.obj4_1\nsettle\ntap level.DownBtn\nsettle\n");
  go(4);
  g.play("tap level.Clip4.m20\nsettle\ndrag 4 level.Clip4.m20.m20_1.hitMc\nsettle\ntap level.DownBtn\nsettle\n");
  EXPECT_FALSE(inHand(4));
  g.play("expect-clip level.Clip4.m20.m20_2.same1 label a2\n");
  go(5);
  flags({26});
  g.play("tap level.Clip5.m23\nsettle\ntap level.Clip5.m23.m23_1.obj4_4\nsettle\n");
  EXPECT_TRUE(inHand(4));
  g.play("expect-clip pannals.content2.md4.stxt text 1\n");
}

// ---------------------------------------------------------------- spot 12 and the curtain

// With the curtain already up when the spot is shown again (a saved game, a refresh), its last
// label must not reopen itself over and over.
TEST_F(LevelThree, TheWinchSpotOpenedAfterItsStepStaysPutAndShowsThePainting) {
  flags({36, 37, 38});
  go(3);
  g.driver().stage().run([&] {
    record().CompleteArr.set(12, 0);
    record().CompleteArr.set(16, 0);
  });
  g.play("tap level.RightBtn\nsettle\ntap level.LeftBtn\nsettle\n");  // the view again, with 12 reopened
  g.driver().stage().run([&] {
    display::Clip& spot = g.room().views.ZoomMC->get("m12");
    display::MouseEvent e{display::EventType::Click, &spot, &spot, 0, 0};
    g.main().ZoomPressedFun(e);
  });
  g.play("settle\nexpect-clip level.Clip3.m12.m12_1 label a4\n");
  EXPECT_EQ(g.state()["spot"], 12);
  EXPECT_FALSE(g.state()["locked"]);
}

TEST_F(LevelThree, TheWinchClosesItsSpotAndOpensThePaintingOnce) {
  give({20});
  go(3);
  g.play("expect-clip level.Clip3.m16 clickable false\n");
  g.play("tap level.Clip3.m12\nsettle\ndrag 20 level.Clip3.m12.m12_1.hitMc\nsettle\ntap level.Clip3.m12.m12_1.ClickMc\nsettle\n");
  EXPECT_EQ(g.state()["spot"], 0);
  EXPECT_EQ(flag(38), 1);
  g.play("expect-clip level.Clip3.m12.m12_2 label a3\nexpect-clip level.Clip3.m16.m16_2 label a2\n"
         "expect-clip level.Clip3.m16 clickable true\nexpect-clip level.Clip3.m12 clickable false\n");
  g.play("tap level.Clip3.m16\nsettle\n");
  EXPECT_EQ(flag(39), 1);
}

// Saved while the curtain rose (flag 37 set, 38 clear): the game goes on as the animation would
// have, with the spot closed and the painting open.
TEST_F(LevelThree, AGameSavedWhileTheCurtainRoseOpensThePaintingOnContinue) {
  give({20});
  go(3);
  g.play("tap level.Clip3.m12\nsettle\ndrag 20 level.Clip3.m12.m12_1.hitMc\nsettle\ntap level.Clip3.m12.m12_1.ClickMc\n"
         "wait 60\nbackground\n");
  ASSERT_EQ(flag(38), 0) << "saved mid-animation";
  relaunchAndContinue();
  EXPECT_EQ(g.state()["view"], "a3");
  EXPECT_EQ(g.state()["spot"], 0);
  EXPECT_FALSE(g.state()["locked"]);
  g.play("expect-clip level.Clip3.m16 clickable true\n");
}

// An open close-up covers the view: the ladder hook lying under it takes no drop, neither while
// the sky cabinet (spot 24) shows shut nor on its lock stage; closed again, the ladder takes it.
TEST_F(LevelThree, TheLadderUnderAnOpenCloseUpTakesNoDrop) {
  give({27});
  go(5);
  for (const char* stage : {"", "tap level.Clip5.m24.m24_1.ClickMc\nsettle\n"}) {
    g.play(std::string("tap level.Clip5.m24\nsettle\n") + stage + "drag 27 level.Clip5.leddermc.hitMc\nsettle\n");
    EXPECT_EQ(flag(46), 0) << (*stage ? "on the lock stage" : "on the close-up");
    EXPECT_TRUE(inHand(27));
    g.play("tap level.DownBtn\nsettle\n");
    if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
  }
  g.play("drag 27 level.Clip5.leddermc.hitMc\nsettle\n");
  EXPECT_EQ(flag(46), 1);
  EXPECT_FALSE(inHand(27));
}

// ---------------------------------------------------------------- the lift's control box and the jump

class TheLift : public LevelThree {
 protected:
  // At spot 19 with the lever in hand.
  void SetUp() override {
    LevelThree::SetUp();
    give({18});
    go(4);
    g.play("tap level.Clip4.m19\nsettle\ndrag 18 level.Clip4.m19.m19_1.hitMc\nsettle\ntap level.Clip4.m19.m19_1.ClickMc\nsettle\n");
  }
  void pullTheLever() { g.play("tap level.Clip4.m19.m19_1.ClickMc1\nsettle\n"); }
};

TEST_F(TheLift, TheLeverBringsTheRoomToViewFiveWithTheLiftOpen) {
  pullTheLever();
  EXPECT_EQ(g.state()["view"], "a5");
  EXPECT_EQ(g.state()["spot"], 0);
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(g.room().views.ZoomMC.get(), g.main().currentLevelClip->find("Clip5")) << "the spots are those of view 5";
  EXPECT_TRUE(g.room().views.ZoomMC->shown());
  g.play("expect-clip level.Clip5.m25 clickable true\nexpect-clip level.Clip5.m25.m25_2 label a2\n"
         "expect-clip level.LeftBtn shown true\nexpect-clip level.RightBtn shown false\n");
  g.play("tap level.LeftBtn\nsettle\nexpect view a4\nexpect-clip level.Clip4.m19 clickable false\n");
}

// The jump leaves the position record on view 4: saved and continued, the game starts there
// (with the lift open all the same).
TEST_F(TheLift, AGameContinuedAfterTheJumpStartsOnTheViewTheRecordNames) {
  pullTheLever();
  EXPECT_EQ(g.state()["positions"][2][0], 4);
  for (bool relaunch : {false, true}) {
    if (relaunch) {
      g.play("background\n");
      relaunchAndContinue();
    } else {
      g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\ntap LevelSelectMc.l3\nsettle\n"
             "tap SelectionMc.loadbtn\nsettle\n");
    }
    EXPECT_EQ(g.state()["view"], "a4");
    EXPECT_FALSE(g.state()["locked"]);
    g.play("tap level.RightBtn\nsettle\nexpect-clip level.Clip5.m25 clickable true\ntap level.LeftBtn\nsettle\n");
  }
}

// Saved during the lever's animation (flag 60 set, 61 not yet): the spot runs on to its end and
// the jump happens, to view 5 with the lift's spot open; the player can go on.
TEST_F(TheLift, AGameSavedWhileTheLeverMovedJumpsOnContinue) {
  g.play("tap level.Clip4.m19.m19_1.ClickMc1\nwait 60\n");
  ASSERT_TRUE(g.state()["locked"]);
  ASSERT_EQ(flag(60), 1);
  ASSERT_EQ(flag(61), 0);
  g.play("background\n");
  relaunchAndContinue();
  EXPECT_EQ(flag(61), 1);
  EXPECT_EQ(g.state()["view"], "a5");
  EXPECT_EQ(g.state()["positions"][2][0], 4) << "the jump leaves the record on view 4";
  EXPECT_EQ(g.state()["spot"], 0);
  EXPECT_FALSE(g.state()["locked"]);
  g.play("expect-clip level.Clip5.m25 clickable true\nexpect-clip level.Clip5.m25.m25_2 label a2\n"
         "expect-clip level.LeftBtn shown true\n");
}

// From the last click of spot 25 to the finish page input stays locked, and the arrows hidden.
TEST_F(TheLift, InputStaysLockedFromTheLiftButtonToTheFinishPage) {
  flags({46});  // the ladder stands hooked on: its own end label runs in the same refresh
  pullTheLever();
  g.play("tap level.Clip5.m25\nsettle\ntap level.Clip5.m25.m25_1.ClickMc\n");
  int frames = 0, risingFrames = 0;
  while (g.state()["finish"] != "a1" && frames < 600) {
    ASSERT_TRUE(g.state()["locked"]) << "unlocked " << frames << " frames after the lift button";
    if (flag(63)) {
      ++risingFrames;
      display::Clip& level = *g.main().currentLevelClip;
      for (const char* arrow : {"LeftBtn", "RightBtn"})
        ASSERT_FALSE(level.get(arrow).shown()) << arrow << " shows " << frames << " frames after the lift button";
    }
    g.play("wait 33\n");
    ++frames;
  }
  EXPECT_GT(risingFrames, 10) << "the lift rises for a while with the arrows hidden";
  EXPECT_EQ(g.state()["finish"], "a1");
  g.play("expect-clip FinPage.total_txt text {score}\n");
}

// Flag 64 lies past the record's 63: it extends the table, is saved with it, and a game saved
// during the lift ends the level when the room is shown again.
TEST_F(TheLift, AGameSavedDuringTheLiftRisesStraightToTheFinishPage) {
  pullTheLever();
  EXPECT_EQ(record().HitProcessArr.size(), 63);
  g.play("tap level.Clip5.m25\nsettle\ntap level.Clip5.m25.m25_1.ClickMc\n");
  for (int i = 0; i < 300 && flag(64) == 0; ++i) g.play("wait 33\n");
  ASSERT_EQ(flag(64), 1);
  EXPECT_EQ(record().HitProcessArr.size(), 64);
  ASSERT_NE(g.state()["finish"], "a1");
  g.play("background\nrelaunch\n");
  json saved = g.store("level2shared")["HitProcessArr"];
  ASSERT_EQ(saved.size(), 65u) << "the placeholder and 64 flags";
  EXPECT_EQ(saved[64], 1);
  g.play(std::string(PlayedGame::kToCarousel) + kChooseLevelThree);
  g.play("settle\nexpect finish a1\n");
  EXPECT_EQ(record().HitProcessArr.size(), 63) << "the finished level starts afresh";
}

}  // namespace
