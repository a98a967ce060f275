// From launch to the game screen, and the life-cycle notices on each screen.
#include <gtest/gtest.h>

#include <build_config.h>

#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

// The steps run in order on one game and each leaves the next its screen: a1 while the loader
// runs, then a2, a3 and a4. A "settle" follows each tap that changes the screen, so the state is
// read after the change.
TEST(StartUp, LoaderTitleAndInstructionsLeadToTheGameScreen) {
  PlayedGame g;
  EXPECT_EQ(g.state()["screen"], "a1");
  EXPECT_TRUE(g.state()["locked"]);
  // This tap comes while the state is locked and must be dropped, not kept for later. Had it been
  // queued for the button, the settle below would end on a3 instead of a2.
  g.play("tap 400 430\n");  // where Play will be: the loader is still running
  g.play("settle\n");
  EXPECT_EQ(g.state()["screen"], "a2");
  EXPECT_FALSE(g.state()["locked"]);
  g.play("tap play_btn\nsettle\n");
  EXPECT_EQ(g.state()["screen"], "a3");
  g.play("tap PrivacyClip\nsettle\n");
  EXPECT_EQ(g.state()["screen"], "a3") << "the privacy page opens beside the game";
  EXPECT_EQ(g.state()["urls"], json::array({config::kPrivacyUrl}));
  g.play("tap next_btns\nsettle\n");
  EXPECT_EQ(g.state()["screen"], "a4");
  EXPECT_EQ(g.state()["finish"], "empty");
}

TEST(StartUp, EveryRateButtonOpensTheRatingPage) {
  PlayedGame g;
  // Three taps on rateBtn are made here and below, before Play, and a fourth follows once the
  // level runs, hence four addresses in the list.
  g.play("settle\ntap rateBtn\ntap play_btn\nsettle\ntap rateBtn\ntap next_btns\nsettle\n");
  g.play(std::string(PlayedGame::kChooseLevel4) + "tap SelectionMc.rateBtn\n" + PlayedGame::kPlay +
         "tap SelectionMc.rateBtn\n");
  json urls = g.state()["urls"];
  EXPECT_EQ(urls.size(), 4u);
  for (auto& u : urls) EXPECT_EQ(u, config::kRatingUrl);
}

struct Screen {
  const char* name;
  const char* script;  // from launch
  bool pauses;         // the clock's pause flag goes up
};

class BackgroundOn : public ::testing::TestWithParam<Screen> {};

// Only the game screen pauses; nothing is saved where no level is loaded.
TEST_P(BackgroundOn, PausesOnlyOnTheGameScreenAndSavesNoLevel) {
  PlayedGame g;
  g.play(GetParam().script);
  g.play("background\n");
  EXPECT_EQ(g.main().timedeactive, GetParam().pauses);
  // Checked before the resume, so what is read is what the background notice alone left behind.
  EXPECT_TRUE(g.store("llmelesnnpidepauxtoqrw").empty());
  g.play("resume\n");
  // Expected on all three screens: where the flag went up it must come down again, and elsewhere
  // it must stay down.
  EXPECT_FALSE(g.main().timedeactive);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundOn,
                         ::testing::Values(Screen{"Title", "settle\n", false},
                                           Screen{"Instructions", "settle\ntap play_btn\nsettle\n", false},
                                           Screen{"Carousel", PlayedGame::kToCarousel, true}),
                         [](auto& info) { return std::string(info.param.name); });

TEST(StartUp, TheCarouselDoesNotWrap) {
  PlayedGame g;
  g.play(PlayedGame::kToCarousel);
  g.play("tap LevelSelectMc.LArr\nexpect-clip LevelSelectMc frame 1\n");
  // From frame 1 three taps reach frame 4 and the fourth must change nothing. A carousel that
  // wrapped would be back on frame 1, and the check for frame 4 would fail.
  g.play("tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n");
  g.play("expect-clip LevelSelectMc frame 4\nexpect-clip LevelSelectMc.l1 clickable true\n");
}

TEST(StartUp, HomeFromTheSelectionPanelLeavesTheCarouselAsItWas) {
  PlayedGame g;
  // One tap on the right arrow goes from frame 1 to frame 2, where l3 is tapped. The last check
  // looks for that same frame, since a carousel built afresh would show frame 1.
  g.play(std::string(PlayedGame::kToCarousel) + "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\n");
  g.play("tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n");
  EXPECT_EQ(g.state()["level"], 0);
  g.play("expect-clip LevelSelectMc frame 2\nexpect-clip LevelSelectMc.l3 clickable true\n");
}

}  // namespace
