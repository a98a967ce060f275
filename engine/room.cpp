/*
 * Builds the room engine with one progress record per level, bound to the store database, and
 * hands out the chosen level's script and record by level number.
 */
#include "engine/room.h"

#include "engine/level_script.h"

namespace game {

Room::Room(display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes, RoomHost& host,
           state::StoreDatabase& db)
    : stage(stage), art(art), scenes(scenes), host(host), views(*this), inventory(*this), drag(*this),
      window(*this), reset(*this) {
  for (int n = 1; n <= kLevels; ++n) {
    // Records sit at their level number, so slot 0 stays empty. A table filed under the wrong
    // number throws before its record is made.
    if (scenes.level[n].level != n) throw SceneError("the scene table of level " + std::to_string(n) + " is missing");
    records_[n] = std::make_unique<state::ProgressRecord>(scenes.level[n].record);
    records_[n]->bind(db);
  }
  FrameArr.bind(db);
}

Room::~Room() = default;

void Room::choose(int n) {
  num = n;
  ClassRef = &record(n);
}

LevelScript* Room::current() { return chosen() ? levels_[num].get() : nullptr; }

void Room::adopt(int n, std::unique_ptr<LevelScript> script) { levels_.at(n) = std::move(script); }

LevelScript& Room::level(int n) { return *levels_.at(n); }

state::ProgressRecord& Room::record(int n) { return *records_.at(n); }

}  // namespace game
