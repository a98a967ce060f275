#pragma once
// Walks a level as a sweep of its screens: every view in turn and, on each, every zoom spot
// opened as its tap would open it (also a spot the level keeps closed until later).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/stage.h"
#include "engine/scene_table.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/played_game.h"

namespace testing_support {

inline bool inside(const display::Clip* c, const display::Clip* ancestor) {
  for (; c; c = c->parent())
    if (c == ancestor) return true;
  return false;
}

// The clip whose handler a press at p would reach (what shows the hand cursor), or null.
inline const display::Clip* clickableAt(display::Stage& stage, display::Point p) {
  for (const display::Clip* c = stage.hitTarget(p); c; c = c->parent())
    if (c->buttonMode && (c->hasListeners(display::EventType::Click) || c->hasListeners(display::EventType::Press)))
      return c;
  return nullptr;
}

inline bool openSpot(PlayedGame& g, int level, int k, int view) {
  game::MainClass& M = g.main();
  g.driver().stage().run([&] {
    g.room().ClassRef->CompleteArr.set(k, 0);
    const game::View& v = g.game().scenes.level[level].viewRows.at(view);
    M.ZoomCallFun(v.first, v.last);
    display::Clip& spot = g.room().views.ZoomMC->get("m" + std::to_string(k));
    display::MouseEvent e{display::EventType::Click, &spot, &spot, 0, 0};
    M.ZoomPressedFun(e);
  });
  g.play("settle\n");
  return g.state()["spot"] == k;
}

// `visit` is called on each screen with its name ("view 2", "spot 7"); the walk stops at the
// first screen that fails.
inline void everyScreen(PlayedGame& g, int level, const std::function<void(const std::string&)>& visit) {
  const game::SceneTable& t = g.game().scenes.level[level];
  for (int v = 1; v <= t.views; ++v) {
    if (v > 1) g.play("tap level.RightBtn\nsettle\n");
    ASSERT_EQ(g.state()["view"], "a" + std::to_string(v));
    visit("view " + std::to_string(v));
    const game::View& row = t.viewRows.at(v);
    for (int k = row.first; k <= row.last; ++k) {
      if (!openSpot(g, level, k, v)) {
        ADD_FAILURE() << "spot " << k << " did not open";
        continue;
      }
      visit("spot " + std::to_string(k));
      g.play("tap level.DownBtn\nsettle\n");
      // A lock's nested stage takes a second Down.
      if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
      ASSERT_EQ(g.state()["spot"], 0) << "spot " << k << " did not close";
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace testing_support
