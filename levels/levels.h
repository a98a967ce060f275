#pragma once
// The four level scripts: level one's Level12 (with its maze), level two's Level1, level
// three's Level2 and level four's Level3.
#include <memory>

#include "engine/level_script.h"

namespace game {

struct SceneTable;
std::unique_ptr<LevelScript> makeLevelScript(Room& room, const SceneTable& table);

}  // namespace game
