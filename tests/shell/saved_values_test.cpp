// What the game saves it reads back, and what it reads back it can show: a value outside what
// the level has is refused when the store is read (the store's initial values and one log line),
// never found out in play.
#include <gtest/gtest.h>

#include "state/clock_fields.h"
#include "support/played_game.h"
#include "tests/state/log_capture.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

constexpr const char* kMain = "llmelesnnpidepauxtoqrw";
const std::string kChooseLevel1 =
    "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\n";
const std::string kHomeYes = "tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n";

json places(json level1, json level4 = json::array({"", 0, 0, 0, false})) {
  json none = json::array({"", 0, 0, 0, false});
  return {{"FrameArr", json::array({"", std::move(level1), none, none, std::move(level4)})}};
}

// The "[save]" lines that refuse a store.
std::vector<std::string> refusals(const state_testing::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.saveLines())
    if (line.find("cannot be used") != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace

// A score near the most a save holds keeps growing in play only up to that most.
TEST(SavedValues, TheHighestScoreTheClockMakesIsReadBack) {
  constexpr int kMax = state::ClockFields::kMaxScore;
  PlayedGame g;
  g.play("settle\n");
  g.writeStore(kMain, places(json::array({"", 0, 0, 0, false}), json::array({"", 1, 0, 0, false})));
  g.writeStore("sublevel3shared", {{"timeCnt", 300}, {"score", kMax - 10}, {"gametimeStart", false}, {"gameStatus", false}});
  state_testing::LogCapture log;
  g.play(std::string("tap play_btn\nsettle\ntap next_btns\nsettle\n") + PlayedGame::kChooseLevel4 +
         "tap SelectionMc.loadbtn\nsettle\nwait 10000\n");
  EXPECT_EQ(g.state()["score"], kMax);
  g.play(kHomeYes + "relaunch\n" + PlayedGame::kToCarousel + PlayedGame::kChooseLevel4);
  EXPECT_EQ(g.state()["score"], kMax) << "the saved score is read back";
  EXPECT_TRUE(refusals(log).empty()) << refusals(log).front();
}

TEST(SavedValues, AValueTheLevelCannotShowIsRefusedWhenItIsRead) {
  struct Case {
    const char* name;
    const char* store;
    json values;
    const char* says;
  };
  const Case cases[] = {
      // Item 40 has no slot in level one's panel, however large the saved total.
      {"an item without a slot", "level12shared", {{"total", 1000}, {"array", {40}}}, "the level has 32 items"},
      {"a view past the level's views", kMain, places(json::array({"", 9, 0, 0, false})), "view 9 of 5"},
      {"a zoom spot past the level's spots", kMain, places(json::array({"", 1, 3, 40, true})), "zoom spot 40 of 27"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayedGame g;
    g.play("settle\n");
    g.writeStore(kMain, places(json::array({"", 1, 0, 0, false})));
    g.writeStore(c.store, c.values);
    state_testing::LogCapture log;
    g.play(std::string("tap play_btn\nsettle\ntap next_btns\nsettle\n") + kChooseLevel1);
    ASSERT_EQ(refusals(log).size(), 1u);
    EXPECT_NE(refusals(log)[0].find(c.says), std::string::npos) << refusals(log)[0];
    EXPECT_NE(refusals(log)[0].find(std::string("\"") + c.store + "\""), std::string::npos) << refusals(log)[0];
    // The level plays from the store's initial values: a new game, or the saved one without its place.
    if (std::string(c.store) == kMain) {
      EXPECT_EQ(g.state()["positions"][0], json::array({0, 0, 0, false}));
      g.play("expect-clip SelectionMc.loadbtn frame 1\n" + std::string(PlayedGame::kPlay));
    } else {
      g.play("tap SelectionMc.loadbtn\nsettle\n");
      EXPECT_EQ(g.state()["inventory"], json::array());
    }
    g.play("expect level 1\ntap level.RightBtn\nsettle\nexpect view a2\n");
  }
}
