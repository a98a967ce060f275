#pragma once
// The four level scripts: level one's Level12 (with its maze), level two's Level1, level
// three's Level2 and level four's Level3.
#include <memory>

#include "levels/level_script.h"

namespace game {

struct SceneTable;
std::unique_ptr<LevelScript> makeLevelScript(Game& g, const SceneTable& table);

}  // namespace game
