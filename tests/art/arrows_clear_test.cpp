// Nothing a finger should reach lies under an arrow: on every view the spots and pickups keep off
// the arrows that view shows, and in every close-up, at every label, the drop and tap areas,
// pickups, wheels and tiles keep off the Down arrow.
#include <gtest/gtest.h>

#include <regex>

#include "display/art_library.h"
#include "display/clip.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "support/played_game.h"

namespace {

using display::Clip;
using display::Rect;

// The arrows of the layout grid: 56 units across, centred on these points.
Rect arrow(double cx, double cy) { return {cx - 28, cy - 28, 56, 56}; }
const Rect kRight = arrow(664, 246), kLeft = arrow(36, 246), kDown = arrow(350, 404);

bool reachable(const std::string& name) {
  static const std::regex r("hitMc\\d?|ClickMc\\d?|clickmc|obj\\d+_\\d|[cd]\\d|m\\d+");
  return std::regex_match(name, r);
}

// Every named child a player could tap, anywhere below `c`, with its box on the stage.
void collect(Clip& c, std::vector<std::pair<std::string, Rect>>& out) {
  for (auto& ch : c.children()) {
    if (!ch->visible()) continue;
    if (reachable(ch->name())) out.emplace_back(ch->path(), ch->bounds());
    else collect(*ch, out);
  }
}

class ArrowsClear : public ::testing::TestWithParam<int> {
 protected:
  const game::SceneTable& table() { return testing_support::gameScenes().level[GetParam()]; }
  const display::ArtLibrary& art() { return testing_support::gameArt(); }
};

TEST_P(ArrowsClear, NothingTappableLiesUnderAnArrow) {
  const game::SceneTable& t = table();
  display::Stage stage(art().fps());
  auto level = Clip::create(stage, art().symbol("LevelMClip" + t.tag), "level");
  stage.root().addChild(level);
  for (auto& [v, row] : t.viewRows) {
    level->gotoAndStop(v);
    Clip& view = level->get("Clip" + std::to_string(v));
    std::vector<std::pair<std::string, Rect>> things;
    for (auto& ch : view.children())
      if (reachable(ch->name())) things.emplace_back(ch->path(), ch->bounds());
    for (auto& [path, box] : things) {
      if (t.BtnVisibleArray[v][1]) EXPECT_FALSE(box.intersects(kRight)) << path << " lies under the right arrow";
      if (t.BtnVisibleArray[v][2]) EXPECT_FALSE(box.intersects(kLeft)) << path << " lies under the left arrow";
    }
    for (auto& [k, spot] : t.spots) {
      if (spot.view != v) continue;
      Clip& m = view.get("m" + std::to_string(k));
      m.gotoAndStop(2);
      Clip& inner = m.get("m" + std::to_string(k) + "_1");
      for (int f = 1; f <= inner.totalFrames(); ++f) {
        inner.gotoAndStop(f);
        std::vector<std::pair<std::string, Rect>> reach;
        collect(inner, reach);
        for (auto& [path, box] : reach)
          EXPECT_FALSE(box.intersects(kDown)) << path << " at frame " << f << " lies under the Down arrow";
      }
      m.gotoAndStop(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowsClear, ::testing::Values(4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
