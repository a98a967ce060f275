#pragma once
// The room engine of one run: the level being played (its script, record and table), the views,
// the inventory, drag and drop, the inspection window, the input lock and the per-level
// dispatcher. The shell above drives it through RoomHost and these parts; nothing here reaches up.
#include <array>
#include <memory>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/drag_drop.h"
#include "engine/input_lock.h"
#include "engine/in_wind.h"
#include "engine/inventory.h"
#include "engine/reset_class.h"
#include "engine/room_host.h"
#include "engine/scene_table.h"
#include "engine/views.h"
#include "state/position_records.h"
#include "state/progress_record.h"

namespace state {
class StoreDatabase;
}

namespace game {

class LevelScript;

class Room {
 public:
  Room(display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes, RoomHost& host,
       state::StoreDatabase& db);
  ~Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  display::Stage& stage;
  const display::ArtLibrary& art;
  const SceneTables& scenes;
  RoomHost& host;

  InputLock lock;
  Views views;
  Inventory inventory;
  DragDrop drag;
  InspectionWindow window;
  ResetClass reset;
  state::PositionRecords FrameArr;  // every level's place, by level number; the main store's value

  // The level chosen last (the number of the level button, LevelClip.num): its record becomes
  // ClassRef and stays so after the level is left.
  void choose(int num);
  int num = 0;
  static constexpr int kLevels = state::PositionRecords::kLevels;
  bool chosen() const { return num > 0 && num <= kLevels; }  // a level has been chosen
  state::ProgressRecord* ClassRef = nullptr;
  LevelScript* current();  // the chosen level's script, null before any choice
  const SceneTable& table() const { return scenes.level[num]; }

  void adopt(int n, std::unique_ptr<LevelScript> script);  // the level scripts, made by the game
  LevelScript& level(int n);
  state::ProgressRecord& record(int n);

 private:
  std::array<std::unique_ptr<state::ProgressRecord>, 5> records_;
  std::array<std::unique_ptr<LevelScript>, 5> levels_;
};

}  // namespace game
