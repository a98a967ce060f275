// Every lock with a clue (and every swap puzzle with one) shows on its thumbnail and on its
// close-up whether its clue has been found: its badge is dim until the clue flag is set and lit
// from then on, in every level. With ESCAPE_BADGE_SHOTS=DIR the test also leaves the pictures of
// each lock before and after in DIR (the contact sheet is made from them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "display/stage.h"
#include "engine/room_script.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using testing_support::PlayedGame;

namespace {

// A lock's place: the spot whose close-up arms it, and the child that opens its nested stage.
struct Clued {
  std::string id;
  int clue = 0, spot = 0;
  std::string nested;
};

void find(const game::Row& row, const std::string& id, bool& arms, std::string& nested) {
  for (auto& s : row) {
    if ((s.is("cycle") || s.is("swap")) && s.name == id) arms = true;
    if (s.is("nested")) nested = s.child;
    find(s.then, id, arms, nested);
    find(s.otherwise, id, arms, nested);
  }
}

std::vector<Clued> clued(const game::SceneTable& t) {
  std::vector<Clued> out;
  auto add = [&](const std::string& id, int clue) {
    if (!clue) return;
    for (auto& [k, spot] : t.spots) {
      bool arms = false;
      std::string nested;
      for (auto& [label, row] : spot.inner.labels) find(row, id, arms, nested);
      if (arms) out.push_back({id, clue, k, nested});
    }
  };
  for (auto& [id, l] : t.locks) add(id, l.clue);
  for (auto& [id, p] : t.swaps) add(id, p.clue);
  return out;
}

std::string choose(int level) {
  std::string s = PlayedGame::kToCarousel;
  for (int i = level; i < 4; ++i) s += "tap LevelSelectMc.RArr\n";
  return s + "tap LevelSelectMc.l" + std::to_string(level) + "\nsettle\n" + PlayedGame::kPlay;
}

class LockBadges : public ::testing::TestWithParam<int> {};

TEST_P(LockBadges, DimUntilTheClueIsFoundThenLitOnThumbnailAndCloseUp) {
  int level = GetParam();
  const char* shots = std::getenv("ESCAPE_BADGE_SHOTS");
  std::filesystem::path was = std::filesystem::current_path();
  if (shots) std::filesystem::current_path(shots);  // where the driver's shots go
  const game::SceneTable& t = testing_support::gameScenes().level[level];
  std::vector<Clued> locks = clued(t);
  ASSERT_FALSE(locks.empty());
  PlayedGame g;
  g.play(choose(level));
  state::ProgressRecord& R = *g.room().ClassRef;
  for (auto& lock : locks) {
    SCOPED_TRACE("level " + std::to_string(level) + ", lock " + lock.id + ", spot " + std::to_string(lock.spot));
    int v = t.spots.at(lock.spot).view;
    std::string spot = "level.Clip" + std::to_string(v) + ".m" + std::to_string(lock.spot);
    std::string badge = "badge" + lock.id, name = "l" + std::to_string(level) + "_lock" + lock.id;
    g.driver().stage().run([&] { g.room().current()->LevelMC->gotoAndStop("a" + std::to_string(v)); });
    g.play("settle\n");
    for (int found : {0, 1}) {
      std::string when = found ? "lit" : "dim", suffix = found ? "_after.png" : "_before.png";
      g.play("expect-clip " + spot + "." + badge + " label " + when + "\n");
      if (shots) g.play("shot " + name + "_thumb" + suffix + "\n");
      g.play("tap " + spot + "\nsettle\nexpect-clip " + spot + "." + badge + " label " + when + "\n");
      if (!lock.nested.empty() && R.HitProcessArr[t.locks.count(lock.id) ? t.locks.at(lock.id).done : 0] != 1)
        g.play("tap " + spot + ".m" + std::to_string(lock.spot) + "_1." + lock.nested + "\nsettle\n");
      g.play("expect-clip " + spot + "." + badge + " label " + when + "\n");
      if (shots) g.play("shot " + name + "_inner" + suffix + "\n");
      g.play("tap level.DownBtn\nsettle\n");
      if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
      if (found) continue;
      // The clue is found, by a row as where it is seen: the badge on the view lights at once.
      g.driver().stage().run([&] {
        auto& script = dynamic_cast<game::RoomScript&>(*g.room().current());
        script.run(game::parseRow("set H" + std::to_string(lock.clue), "clue"), {script.LevelMC, "a1", "clue"});
      });
      g.play("settle\n");
    }
  }
  std::filesystem::current_path(was);
}

INSTANTIATE_TEST_SUITE_P(Levels, LockBadges, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
