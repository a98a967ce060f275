// The play clock: seven points a second, a break every 480 seconds, standing still in every pause.
#include <gtest/gtest.h>

#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

std::string playing() { return std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4 + PlayedGame::kPlay; }

TEST(PlayClock, AMinuteOfPlayGives420PointsAndBringsTheBreakAMinuteCloser) {
  PlayedGame g;
  g.play(playing() + "wait 60000\n");
  EXPECT_EQ(g.state()["score"], 420);
  EXPECT_EQ(g.state()["time"], 420);
  g.play("expect-clip scoretxt text 420\nexpect-clip timetxt text 420\n");
}

TEST(PlayClock, The480thTickStartsTheBreakAndTheCountdownStartsAgain) {
  PlayedGame g;
  g.play(playing() + "wait 479000\n");
  EXPECT_EQ(g.state()["time"], 1);
  g.play("wait 1000\n");
  g.play("expect-clip nMc label a2\nexpect-clip timetxt text 0\n");
  EXPECT_EQ(g.state()["time"], 480);
  EXPECT_TRUE(g.state()["locked"]);  // the break keeps the player out
  int score = g.state()["score"];
  g.play("settle\n");  // the break runs to its end
  g.play("expect-clip nMc label a1\n");
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_EQ(g.state()["score"], score) << "no points during the break";
  g.play("wait 1000\nexpect-clip timetxt text 479\n");
}

struct Pause {
  const char* name;
  const char* on;
  const char* off;
  bool afresh = false;  // the clock goes on from a new game's start, not from where it paused
};

void PrintTo(const Pause& p, std::ostream* os) { *os << p.name; }

class ClockPauses : public ::testing::TestWithParam<Pause> {};

// On the test levels, whose level four ends at a tap (the finish page is one of the pauses).
TEST_P(ClockPauses, StopBothCountsAndLetThemGoOnAfterwards) {
  PlayedGame g{"ARM", true};
  g.play(playing() + "wait 10000\n");
  json before = g.state();
  ASSERT_EQ(before["score"], 70);
  g.play(std::string(GetParam().on) + "wait 30000\n");
  EXPECT_EQ(g.state()["score"], before["score"]);
  EXPECT_EQ(g.state()["time"], before["time"]);
  g.play(std::string(GetParam().off) + "wait 10000\n");
  const int score = GetParam().afresh ? 0 : before["score"].get<int>();
  const int time = GetParam().afresh ? 480 : before["time"].get<int>();
  EXPECT_EQ(g.state()["score"], score + 70);
  EXPECT_EQ(g.state()["time"], time - 10);
}

// The finish page pauses the clock by itself, apart from the clock's timers stopping there: the
// home dialog's No on the finish page starts them again.
const std::string kFinishHomeNo = std::string(PlayedGame::kEscapeTestLevel4) +
                                  "tap FinPage.hm_btn\nsettle\ntap HomeMc.hmeNoBtn\nsettle\n";
const std::string kPlayAgain = "tap FinPage.again_btn\nsettle\n" + std::string(PlayedGame::kPlay);

INSTANTIATE_TEST_SUITE_P(
    Player, ClockPauses,
    ::testing::Values(Pause{"Background", "background\n", "resume\n"},
                      Pause{"Offline", "network off\n", "network on\n"},
                      Pause{"HintDialog", "tap SelectionMc.hint\nsettle\n", "tap watch_vid.vidNo_Btn\nsettle\n"},
                      Pause{"HomeDialog", "tap SelectionMc.hm_btn\nsettle\n", "tap HomeMc.hmeNoBtn\nsettle\n"},
                      Pause{"FinishPage", PlayedGame::kEscapeTestLevel4, kPlayAgain.c_str(), true},
                      Pause{"FinishPageHomeNo", kFinishHomeNo.c_str(), kPlayAgain.c_str(), true}),
    [](auto& info) { return std::string(info.param.name); });

TEST(PlayClock, ContinueGoesOnFromTheSavedTimeAndScore) {
  PlayedGame g;
  g.play(playing() + "wait 20000\ntap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n");
  g.play("relaunch\n" + std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4);
  g.play("tap SelectionMc.loadbtn\nsettle\nwait 1000\n");
  EXPECT_EQ(g.state()["score"], 147);
  EXPECT_EQ(g.state()["time"], 459);
}

// Going to the background freezes a break that is running and lets it go on from there on return.
TEST(AdBreak, FreezesInTheBackgroundOnlyWhileItRuns) {
  PlayedGame g;
  g.play(playing() + "wait 480000\nwait 300\n");
  int frame = g.main().ADS_SUBCLIP->currentFrame();
  ASSERT_GE(frame, 2);
  ASSERT_LE(frame, 88);
  g.play("background\nwait 5000\n");
  EXPECT_EQ(g.main().ADS_SUBCLIP->currentFrame(), frame);
  EXPECT_TRUE(g.main().adStatus);
  g.play("resume\nwait 100\n");
  EXPECT_GT(g.main().ADS_SUBCLIP->currentFrame(), frame);
  EXPECT_FALSE(g.main().adStatus);
}

}  // namespace
