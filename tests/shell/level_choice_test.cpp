// Choosing a level while one is loaded (no tap reaches the carousel then, but a level button
// press must stay safe): the loaded level is left and saved as Home leaves it, no second room
// stays on the stage, and what was done survives.
#include <gtest/gtest.h>

#include "shell/main_class.h"
#include "support/played_game.h"

using testing_support::PlayedGame;

namespace {

TEST(LevelChoice, ChoosingAgainWhileLoadedSavesFirstAndLeavesOneRoom) {
  PlayedGame g;
  g.play(std::string(PlayedGame::kToCarousel) +
         "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\n" +
         PlayedGame::kPlay + "tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\nsettle\nwait 4000\n");
  int score = g.state()["score"];
  game::MainClass& M = g.main();
  g.driver().stage().run([&] {
    display::Clip& button = M.FrameClip->get("LevelSelectMc").get("l1");
    display::MouseEvent e{display::EventType::Click, &button, &button, 0, 0};
    M.LevelSelectFun(e);
  });
  g.play("settle\n");
  EXPECT_EQ(M.FrameClip->get("MCClip").numChildren(), 1);
  g.play("tap SelectionMc.loadbtn\nsettle\nexpect inventory [28]\nexpect view a2\n");
  EXPECT_GE(g.state()["score"].get<int>(), score);
  // The room on the stage is the one the engine drives: its arrows work.
  g.play("tap level.LeftBtn\nsettle\nexpect view a1\n");
}

}  // namespace
