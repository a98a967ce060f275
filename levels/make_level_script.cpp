#include "engine/room_script.h"
#include "levels/level1/level12.h"
#include "levels/levels.h"

namespace game {

std::unique_ptr<LevelScript> makeLevelScript(Game& g, const SceneTable& table) {
  if (table.level == 1) return std::make_unique<Level12>(g, table);
  return std::make_unique<RoomScript>(g, table);
}

}  // namespace game
