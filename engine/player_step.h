#pragma once
// Which step of the walkthrough the player is at, from the progress record alone.
#include <vector>

#include "engine/scene_table.h"
#include "state/progress_record.h"

namespace game {

// The first step whose flags and items the record does not all hold (1-based); past every
// step, the last one; 0 when there is no table.
int playerStep(const std::vector<HintStep>& steps, const state::ProgressRecord& record);

}  // namespace game
