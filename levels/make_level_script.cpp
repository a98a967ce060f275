#include "engine/room_script.h"
#include "levels/levels.h"

namespace game {

std::unique_ptr<LevelScript> makeLevelScript(Game& g, const SceneTable& table) {
  return std::make_unique<RoomScript>(g, table);
}

}  // namespace game
