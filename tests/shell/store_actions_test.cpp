// What each action of the player writes, reads or clears in the three stores of a level.
#include <gtest/gtest.h>

#include <functional>

#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

constexpr const char* kMain = "llmelesnnpidepauxtoqrw";
constexpr const char* kLevel4 = "level3shared";
constexpr const char* kClock4 = "sublevel3shared";

enum class After { Untouched, Empty, Written };

const char* toString(After a) { return a == After::Untouched ? "untouched" : a == After::Empty ? "empty" : "written"; }

struct StoreCase {
  const char* name;
  std::string before;  // from the carousel to where the action happens
  std::string action;
  After main, level, clock;
  std::function<void(PlayedGame&)> check;
};

const std::string kChoose = PlayedGame::kChooseLevel4;
const std::string kPlay = kChoose + PlayedGame::kPlay + "wait 5000\n";
const std::string kFinished = kChoose + PlayedGame::kPlay + PlayedGame::kEscapeTestLevel4;
const std::string kHomeYes = "tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n";
const std::string kFinishHomeYes = "tap FinPage.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n";

json levelFour(PlayedGame& g) { return g.store(kMain)["FrameArr"][4]; }

const std::vector<StoreCase>& cases() {
  static const std::vector<StoreCase> c = {
      {"HomeYesDuringPlay", kPlay, kHomeYes, After::Written, After::Written, After::Written,
       [](PlayedGame& g) {
         EXPECT_EQ(levelFour(g), json::array({"", 1, 0, 0, false}));
         EXPECT_EQ(g.store(kClock4)["gametimeStart"], false);  // marked not started before it saves
         EXPECT_EQ(g.store(kClock4)["score"], 35);
       }},
      {"HomeYesOnTheSelectionPanel", kChoose, kHomeYes, After::Untouched, After::Written, After::Written,
       [](PlayedGame& g) { EXPECT_EQ(g.store(kClock4)["gametimeStart"], false); }},
      {"HomeYesOnTheFinishPage", kFinished, kFinishHomeYes, After::Written, After::Written, After::Written,
       [](PlayedGame& g) { EXPECT_EQ(levelFour(g), json::array({"", 0, 0, 0, false})); }},
      // The main store is cleared and at once rewritten with every level's place as it stands.
      {"Play", kChoose, PlayedGame::kPlay, After::Written, After::Empty, After::Empty,
       [](PlayedGame& g) { EXPECT_EQ(levelFour(g), json::array({"", 0, 0, 0, false})); }},
      {"Continue", kPlay + kHomeYes + kChoose, "tap SelectionMc.loadbtn\nsettle\n", After::Untouched, After::Untouched,
       After::Untouched, nullptr},
      {"BackgroundDuringPlay", kPlay, "background\n", After::Written, After::Written, After::Written,
       [](PlayedGame& g) { EXPECT_EQ(g.store(kClock4)["gametimeStart"], true); }},
      {"BackgroundOnTheSelectionPanel", kChoose, "background\n", After::Written, After::Written, After::Written,
       [](PlayedGame& g) { EXPECT_EQ(g.store(kClock4)["score"], 0); }},
      {"BackgroundOnTheFinishPage", kFinished, "background\n", After::Written, After::Empty, After::Empty,
       [](PlayedGame& g) { EXPECT_EQ(levelFour(g), json::array({"", 0, 0, 0, false})); }},
      {"Finishing", kChoose + PlayedGame::kPlay, PlayedGame::kEscapeTestLevel4, After::Written, After::Written,
       After::Written,
       [](PlayedGame& g) {
         EXPECT_EQ(levelFour(g), json::array({"", 1, 0, 0, false}));  // the frame where it ended
         EXPECT_EQ(g.store(kClock4)["gametimeStart"], true);
         EXPECT_EQ(g.store(kClock4)["gameStatus"], false);
         EXPECT_EQ(g.store(kClock4)["score"], g.state()["score"]);
         EXPECT_EQ(g.store(kLevel4)["array"], json::array());
       }},
      {"PlayAgain", kFinished, "tap FinPage.again_btn\nsettle\n", After::Written, After::Written, After::Written,
       [](PlayedGame& g) { EXPECT_EQ(levelFour(g), json::array({"", 0, 0, 0, false})); }},
  };
  return c;
}

class StoreActions : public ::testing::TestWithParam<StoreCase> {};

// A marker key in each store tells a write (which replaces every key) from no write at all.
void mark(PlayedGame& g, const char* store) {
  json v = g.store(store);
  if (!v.is_object()) v = json::object();
  v["marker"] = 1;
  g.writeStore(store, v);
}

After what(PlayedGame& g, const char* store) {
  json v = g.store(store);
  if (v.empty()) return After::Empty;
  return v.contains("marker") ? After::Untouched : After::Written;
}

// On the test levels, whose level four ends at a tap, so that the finish page is one step away.
TEST_P(StoreActions, WritesReadsOrClearsWhatTheActionCallsFor) {
  const StoreCase& c = GetParam();
  PlayedGame g{"ARM", true};
  g.play(std::string(PlayedGame::kToCarousel) + c.before);
  for (auto s : {kMain, kLevel4, kClock4}) mark(g, s);
  g.play(c.action);
  EXPECT_STREQ(toString(what(g, kMain)), toString(c.main)) << "main store";
  EXPECT_STREQ(toString(what(g, kLevel4)), toString(c.level)) << "level store";
  EXPECT_STREQ(toString(what(g, kClock4)), toString(c.clock)) << "clock store";
  if (c.check) c.check(g);
}

INSTANTIATE_TEST_SUITE_P(Player, StoreActions, ::testing::ValuesIn(cases()),
                         [](auto& info) { return std::string(info.param.name); });

TEST(StoreReads, NextReadsThePlacesAndTheSelectionPanelReadsTheLevel) {
  PlayedGame g;
  g.play("settle\n");
  // Level one has five views; a place is only read back if the level can show it.
  json frames = json::array({"", json::array({"", 3, 2, 7, true}), json::array({"", 0, 0, 0, false}),
                             json::array({"", 0, 0, 0, false}), json::array({"", 1, 0, 0, false})});
  g.writeStore(kMain, {{"FrameArr", frames}});
  g.writeStore(kClock4, {{"timeCnt", 300}, {"score", 77}, {"gametimeStart", false}, {"gameStatus", false}});
  g.play("tap play_btn\nsettle\ntap next_btns\nsettle\n");
  EXPECT_EQ(g.state()["positions"][0], json::array({3, 2, 7, true}));
  g.play(PlayedGame::kChooseLevel4);
  EXPECT_EQ(g.state()["time"], 300);
  EXPECT_EQ(g.state()["score"], 77);
  g.play("expect-clip SelectionMc.loadbtn frame 2\nexpect-clip SelectionMc.loadbtn clickable true\n");
}

TEST(StoreReads, AFirstLaunchOffersOnlyPlay) {
  PlayedGame g;
  g.play(std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4);
  g.play("expect-clip SelectionMc.loadbtn frame 1\nexpect-clip SelectionMc.loadbtn clickable false\n");
}

// Closing the window during play saves as going to the background does; the platform killing
// the app saves nothing.
TEST(QuitPath, ClosingTheWindowKeepsTheGameAndAKillDoesNot) {
  for (bool closeWindow : {true, false}) {
    PlayedGame g("x64");
    g.play(std::string(PlayedGame::kToCarousel) + kPlay);
    g.play(closeWindow ? "close\n" : "relaunch\n");
    g.play(std::string(PlayedGame::kToCarousel) + kChoose);
    g.play(closeWindow ? "expect-clip SelectionMc.loadbtn frame 2\nexpect score 35\n"
                       : "expect-clip SelectionMc.loadbtn frame 1\nexpect score 0\n");
  }
}

// Play on one level clears the main store; the other levels' places go back on the device at
// once, so ending the app right then loses none of them.
TEST(QuitPath, PlayOnOneLevelKeepsTheOthersPlaces) {
  PlayedGame g;
  g.play(std::string(PlayedGame::kToCarousel) + kPlay + kHomeYes);
  g.play("tap LevelSelectMc.RArr\nsettle\ntap LevelSelectMc.l3\nsettle\n" + std::string(PlayedGame::kPlay));
  g.play("relaunch\n" + std::string(PlayedGame::kToCarousel) + kChoose);
  g.play("expect-clip SelectionMc.loadbtn frame 2\n");
}

TEST(QuitPath, APhoneThatIsNotArmSavesNothingInTheBackground) {
  PlayedGame g("x64");
  g.play(std::string(PlayedGame::kToCarousel) + kPlay);
  g.play("background\nrelaunch\n" + std::string(PlayedGame::kToCarousel) + kChoose);
  g.play("expect-clip SelectionMc.loadbtn frame 1\n");
}

}  // namespace
