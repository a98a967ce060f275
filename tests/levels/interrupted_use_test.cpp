// An item the player has dropped on its target is never lost: whatever interrupts the use right
// after the drop (Down, ✕, an arrow, Home, the background, closing the window), the step is done
// or the item is back in the panel. Walks every item target of every level's table, so it grows
// by itself as levels land.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/level_script.h"
#include "shell/home_class.h"
#include "shell/main_class.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

struct Target {
  enum class In { Spot, Page, Prop } in;
  int view = 0, spot = 0, page = 0;
  std::string prop, label, child;
  int item = 0;
  std::string name() const {
    std::string where = in == In::Spot ? "spot " + std::to_string(spot)
                        : in == In::Page ? "page " + std::to_string(page)
                                         : "prop " + prop;
    return where + " at " + label + " (item " + std::to_string(item) + ")";
  }
};

void collect(const game::Row& row, Target t, const std::string& label, std::vector<Target>& out) {
  for (const game::Step& s : row) {
    if (s.is("target") || s.is("target-later") || s.is("lock-target-later")) {
      t.label = label;
      t.child = s.child;
      t.item = s.item;
      out.push_back(t);
    }
    collect(s.then, t, label, out);
    collect(s.otherwise, t, label, out);
  }
}

std::vector<Target> targetsOf(const game::SceneTable& table) {
  std::vector<Target> out;
  for (auto& [k, spot] : table.spots)
    for (auto& [label, row] : spot.inner.labels) collect(row, {Target::In::Spot, spot.view, k}, label, out);
  for (auto& [j, rows] : table.pageRows)
    for (auto& [label, row] : rows.labels) collect(row, {Target::In::Page, 0, 0, j}, label, out);
  for (auto& [v, view] : table.viewRows)
    for (auto& prop : view.props)
      for (auto& [label, row] : table.props.at(prop).labels) collect(row, {Target::In::Prop, v, 0, 0, prop}, label, out);
  return out;
}

enum class Interruption { Close, Arrow, Down, Home, Background, Quit };
const char* toString(Interruption i) {
  switch (i) {
    case Interruption::Close: return "the page's close button";
    case Interruption::Arrow: return "an arrow";
    case Interruption::Down: return "Down";
    case Interruption::Home: return "Home";
    case Interruption::Background: return "the app going to the background";
    case Interruption::Quit: return "the window closing";
  }
  return "";
}

class InterruptedUse {
 public:
  InterruptedUse(const game::SceneTables& scenes, int level, const Target& t)
      : g(scenes), level_(level), t_(t), table_(scenes.level[level]) {}

  // False when the target cannot be brought to wait for its item from a new game.
  bool dropOnTarget() {
    start();
    reach();
    display::ClipPtr clip = targetClip();
    if (!clip) return false;
    if (clip->currentLabel() != t_.label) g.driver().stage().run([&] { clip->gotoAndStop(t_.label); });
    g.play("settle\n");
    auto& hit = g.room().drag.HIT;
    if (hit.HIT_ID != t_.item || hit.HIT_PARENT_CLIP != targetClip()) return false;
    give(t_.item);
    display::Point p = hit.HIT_MOVE_CLIP->bounds().centre();
    g.play("drag " + std::to_string(t_.item) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n");
    return !inHand(t_.item);  // the drop was accepted: the item left the panel
  }

  // As the player can: a tap while input is locked does nothing, the background and the window
  // closing can come at any time.
  void interrupt(Interruption i) {
    bool locked = g.state()["locked"];
    switch (i) {
      case Interruption::Close:
        if (!locked) g.play("tap level.CloseBtn\n");
        break;
      case Interruption::Arrow:
        if (!locked) g.play(t_.view < table_.views ? "tap level.RightBtn\n" : "tap level.LeftBtn\n");
        break;
      case Interruption::Down:
        if (!locked) g.play("tap level.DownBtn\n");
        if (!g.state()["locked"] && g.state()["spot"] != 0) g.play("tap level.DownBtn\n");
        break;
      case Interruption::Home:
        if (locked) break;
        g.play("tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\n");
        resume();
        break;
      case Interruption::Background: g.play("background\nrelaunch\n"); resume(true); break;
      case Interruption::Quit: g.play("close\n"); resume(true); break;
    }
    g.play("settle\n");
  }

  // The guarantee: the item is in the panel, or its target no longer waits for it.
  ::testing::AssertionResult notLost() {
    if (inHand(t_.item)) return ::testing::AssertionSuccess();
    // The last item of a level ends it: the finish page is the step done.
    if (g.state()["finish"] == "a1") return ::testing::AssertionSuccess();
    reach();
    g.play("settle\n");
    auto& hit = g.room().drag.HIT;
    if (hit.HIT_ID == t_.item && hit.HIT_PARENT_CLIP && hit.HIT_PARENT_CLIP == targetClip())
      return ::testing::AssertionFailure() << "item " << t_.item << " is gone, and " << t_.name() << " still waits for it";
    return ::testing::AssertionSuccess();
  }

 private:
  void start() {
    std::string choose = PlayedGame::kToCarousel;
    for (int i = level_; i < 4; ++i) choose += "tap LevelSelectMc.RArr\n";
    g.play(choose + "tap LevelSelectMc.l" + std::to_string(level_) + "\nsettle\n" + PlayedGame::kPlay);
  }

  void resume(bool relaunched = false) {
    std::string s = relaunched ? PlayedGame::kToCarousel : "";
    if (relaunched)
      for (int i = level_; i < 4; ++i) s += "tap LevelSelectMc.RArr\n";
    g.play(s + "tap LevelSelectMc.l" + std::to_string(level_) + "\nsettle\ntap SelectionMc.loadbtn\nsettle\n");
  }

  bool inHand(int item) {
    json inv = g.state()["inventory"];
    return std::find(inv.begin(), inv.end(), item) != inv.end();
  }

  void give(int item) {
    if (inHand(item)) return;
    g.driver().stage().run([&] {
      auto& R = *g.room().ClassRef;
      R.ObjectTakeArr.set(item, 1);
      R.array.insert(R.array.begin(), item);
      g.room().inventory.funloop();
    });
  }

  void goTo(int view) {
    for (int guard = 0; guard < 8; ++guard) {
      std::string here = g.state()["view"];
      int at = std::stoi(here.substr(1));
      if (at == view) return;
      g.play(at < view ? "tap level.RightBtn\nsettle\n" : "tap level.LeftBtn\nsettle\n");
    }
  }

  // Brings the target's clip on screen as the player would find it.
  void reach() {
    game::MainClass& M = g.main();
    if (g.state()["window"] != "") g.driver().stage().run([&] {
        display::MouseEvent e{};
        M.CloseBtnFun(e);
      });
    if (t_.in == Target::In::Page) {
      int item = table_.INWINDArr[t_.page];
      give(item);
      g.play("inspect " + std::to_string(item) + "\nsettle\n");
      return;
    }
    if (g.state()["spot"] != 0 && g.state()["spot"] != t_.spot) g.play("tap level.DownBtn\nsettle\ntap level.DownBtn\nsettle\n");
    goTo(t_.view);
    if (t_.in == Target::In::Spot && g.state()["spot"] != t_.spot) {
      g.driver().stage().run([&] {
        game::Room& R = g.room();
        R.ClassRef->CompleteArr.set(t_.spot, 0);
        const game::View& v = table_.viewRows.at(t_.view);
        R.views.ZoomCallFun(v.first, v.last);
        display::Clip& spot = R.views.ZoomMC->get("m" + std::to_string(t_.spot));
        display::MouseEvent e{display::EventType::Click, &spot, &spot, 0, 0};
        R.views.ZoomPressedFun(e);
      });
      g.play("settle\n");
    }
  }

  display::ClipPtr targetClip() {
    display::ClipPtr level = g.main().currentLevelClip;
    if (!level) return nullptr;
    std::string path = t_.in == Target::In::Page ? "InWind.in_" + std::to_string(t_.page)
                       : t_.in == Target::In::Spot
                           ? "Clip" + std::to_string(t_.view) + ".m" + std::to_string(t_.spot) + ".m" +
                                 std::to_string(t_.spot) + "_1"
                           : "Clip" + std::to_string(t_.view) + "." + t_.prop;
    display::Clip* c = level->find(path);
    return c && c->shown() ? c->self() : nullptr;
  }

  PlayedGame g;
  int level_;
  Target t_;
  const game::SceneTable& table_;
};

std::vector<Interruption> interruptionsOf(const Target& t) {
  Interruption own = t.in == Target::In::Spot ? Interruption::Down : t.in == Target::In::Page ? Interruption::Close
                                                                                           : Interruption::Arrow;
  return {own, Interruption::Home, Interruption::Background, Interruption::Quit};
}

// Runs every target of the level through every interruption; returns how many were reached.
int checkLevel(const game::SceneTables& scenes, int level) {
  int reached = 0;
  for (const Target& t : targetsOf(scenes.level[level]))
    for (Interruption i : interruptionsOf(t)) {
      InterruptedUse use(scenes, level, t);
      if (!use.dropOnTarget()) break;  // not reachable from a new game this way
      use.interrupt(i);
      EXPECT_TRUE(use.notLost()) << "level " << level << ", " << t.name() << ", interrupted by " << toString(i);
      ++reached;
    }
  return reached;
}

class EveryTarget : public ::testing::TestWithParam<int> {};

TEST_P(EveryTarget, KeepsADroppedItemThroughAnyInterruption) {
  const game::SceneTables& scenes = testing_support::gameScenes();
  int targets = static_cast<int>(targetsOf(scenes.level[GetParam()]).size());
  int reached = checkLevel(scenes, GetParam());
  // Most targets wait at a label a new game can reach directly; the rest need earlier steps.
  EXPECT_GE(reached * 2, targets) << reached << " of " << targets << " targets were reached";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryTarget, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

// A table that records its done flag only at the end of the use animation, with input locked
// meanwhile, is what made items vanish: the engine must cover it whatever the table says.
TEST(InterruptedUse, ATableThatSetsItsFlagLateLosesNothing) {
  static game::SceneTables scenes = testing_support::gameScenes();
  game::ClipRows& valve = scenes.level[1].spots.at(1).inner;
  valve.labels["a2"] = game::parseRow("lock", "test");
  valve.labels["a3"] = game::parseRow("unlock; set H8; stop a3; if !H9 close", "test");
  Target t{Target::In::Spot, 1, 1};
  t.label = "a1", t.child = "hitMc", t.item = 19;
  for (Interruption i : interruptionsOf(t)) {
    InterruptedUse use(scenes, 1, t);
    ASSERT_TRUE(use.dropOnTarget());
    use.interrupt(i);
    EXPECT_TRUE(use.notLost()) << "interrupted by " << toString(i);
  }
}

}  // namespace
