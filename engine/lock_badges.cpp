// A lock's badge tells whether its clue has been found: every clip named badge<id> under the
// level clip, id a lock (or a swap puzzle) of the table that has a clue flag, stands on "lit"
// once that flag is set and on "dim" before. The lock's own rule does not change; the badge
// only lets the player see why set wheels stay shut.
#include <charconv>

#include "engine/room.h"
#include "engine/room_script.h"

namespace game {

namespace {
constexpr std::string_view kBadge = "badge";
}

int RoomScript::badgeClue(const std::string& name) const {
  if (name.size() <= kBadge.size() || name.compare(0, kBadge.size(), kBadge) != 0) return 0;
  std::string id = name.substr(kBadge.size());
  if (auto l = table.locks.find(id); l != table.locks.end()) return l->second.clue;
  if (auto s = table.swaps.find(id); s != table.swaps.end()) return s->second.clue;
  return 0;
}

void RoomScript::drawBadges() {
  if (!LevelMC) return;
  const state::ProgressRecord& R = room.record(num);
  std::function<void(display::Clip&)> walk = [&](display::Clip& c) {
    if (int clue = badgeClue(c.name())) {
      const char* label = R.HitProcessArr[clue] == 1 ? "lit" : "dim";
      if (c.hasLabel(label) && c.currentLabel() != label) c.gotoAndStop(label);
      return;
    }
    for (auto& k : c.children()) walk(*k);
  };
  walk(*LevelMC);
}

}  // namespace game
