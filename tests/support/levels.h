#pragma once
// The shipped levels' record data, for tests of the records and stores.
#include "state/level_data.h"
#include "state/progress_record.h"
#include "support/played_game.h"

namespace testing_support {

inline const state::LevelData& levelData(int n) { return gameScenes().level[n].record; }
inline state::ProgressRecord levelRecord(int n) { return state::ProgressRecord(levelData(n)); }

}  // namespace testing_support
