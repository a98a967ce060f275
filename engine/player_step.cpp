/*
 * Scans the steps in order up to the first gap, so holding steps 1 and 3 without 2 gives 2; a step
 * with no flags or items counts as held.
 */
#include "engine/player_step.h"

#include <algorithm>

namespace game {

int playerStep(const std::vector<HintStep>& steps, const state::ProgressRecord& record) {
  auto held = [&](const HintStep& s) {
    return std::all_of(s.flags.begin(), s.flags.end(), [&](int f) { return record.HitProcessArr[f] == 1; }) &&
           std::all_of(s.items.begin(), s.items.end(), [&](int n) { return record.ObjectTakeArr[n] == 1; });
  };
  for (size_t i = 0; i < steps.size(); ++i)
    if (!held(steps[i])) return int(i) + 1;
  return int(steps.size());
}

}  // namespace game
