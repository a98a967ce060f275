#include "engine/room_script.h"
#include "levels/level1/level12.h"
#include "levels/levels.h"

namespace game {

// A level with a puzzle of its own names its script class in its table ("script"); every
// other level is run by its rows alone.
std::unique_ptr<LevelScript> makeLevelScript(Room& room, const SceneTable& table) {
  if (table.script == "Level12") return std::make_unique<Level12>(room, table);
  if (!table.script.empty()) throw SceneError("level " + std::to_string(table.level) + ": no script class " + table.script);
  return std::make_unique<RoomScript>(room, table);
}

}  // namespace game
