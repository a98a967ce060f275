// A finger does not know clip names: taps on every point of a 10-unit grid, on every view and
// every open close-up of each level. A tap on scenery changes nothing, and whatever a tap can
// reach belongs to the room, its inventory or its in-game bar, never to a screen under it.
#include <gtest/gtest.h>

#include <cctype>

#include "clock/timer_class.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/every_screen.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;
using testing_support::clickableAt;
using testing_support::inside;

namespace {

// What the player can see of the game, without what moves by itself (the clock and the ads).
json visibleState(PlayedGame& g) {
  json s = g.state();
  for (auto key : {"time", "score", "clock", "ads"}) s.erase(key);
  return s;
}


class TapSweep : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string choose = PlayedGame::kToCarousel;
    for (int i = GetParam(); i < 4; ++i) choose += "tap LevelSelectMc.RArr\n";
    g.play(choose + "tap LevelSelectMc.l" + std::to_string(GetParam()) + "\nsettle\n" + PlayedGame::kPlay);
  }

  // Every grid point of what is on screen now; `where` names the screen in messages.
  void sweep(const std::string& where) {
    game::MainClass& M = g.main();
    display::Stage& stage = g.driver().stage();
    const display::Clip* room = M.currentLevelClip.get();
    const display::Clip* bar = M.SELECTIONCLIP.get();
    const display::Clip* panel = M.FrameClip->child("pannals");
    // Thousands of taps take minutes of the game's time: the clock stands still meanwhile, or
    // an advertising break would come in between.
    stage.run([&] { g.game().timer.TIMERCLEARFUN(); });
    json before = visibleState(g);
    int failures = 0;
    for (int y = 5; y < 480 && failures < 5; y += 10)
      for (int x = 5; x < 800 && failures < 5; x += 10) {
        std::string at = where + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (const display::Clip* c = clickableAt(stage, {double(x), double(y)})) {
          bool belongs = inside(c, room) || inside(c, bar) || inside(c, panel);
          if (!belongs) ++failures;
          EXPECT_TRUE(belongs) << at << " reaches " << c->path() << ", which is not part of the room";
          // An open close-up covers its view: no other zoom spot of it is within reach.
          const game::Views& V = g.room().views;
          if (V.MClip && c->parent() && inside(c, V.ZoomMC.get()) && !inside(c, V.MClip.get())) {
            const display::Clip* spot = c;
            while (spot->parent() != V.ZoomMC.get()) spot = spot->parent();
            bool otherSpot = spot->name().size() > 1 && spot->name()[0] == 'm' &&
                             std::isdigit(static_cast<unsigned char>(spot->name()[1]));
            if (otherSpot) ++failures;
            EXPECT_FALSE(otherSpot) << at << " reaches " << c->path() << ", another zoom spot under the open close-up";
          }
          continue;
        }
        g.play("tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
        json after = visibleState(g);
        if (after != before) {
          ++failures;
          ADD_FAILURE() << at << ": a tap on scenery changed the game\n before: " << before.dump()
                        << "\n after:  " << after.dump();
          before = after;
        }
        if (M.currentLevelClip.get() != room) {
          ADD_FAILURE() << at << ": the tap left the level";
          return;
        }
      }
  }

  PlayedGame g;
};

TEST_P(TapSweep, ScenerySwallowsTapsOnEveryViewAndCloseUp) {
  testing_support::everyScreen(g, GetParam(), [&](const std::string& where) { sweep(where); });
}

INSTANTIATE_TEST_SUITE_P(Levels, TapSweep, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
