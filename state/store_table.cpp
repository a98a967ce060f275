/*
 * Serves each saved-game store's names and keys from one constant table. The table is built on the
 * first call of savedStores() and lives until the program ends, so the references handed out stay
 * valid. mainStore, progressStore and clockStore are lookups in it by kind and level, while
 * settingsStore keeps its own entry outside it, beyond the reach of code that walks the table.
 */
#include "state/store_table.h"

#include <stdexcept>
#include <string>

namespace state {

namespace {

using enum StoreHolds;

// Kind and level together pick an entry, since a level has both a Progress and a Clock store. A
// pair without an entry throws, as progressStore(5) does.
const StoreInfo& find(StoreHolds holds, int level) {
  for (const StoreInfo& s : savedStores())
    if (s.holds == holds && s.level == level) return s;
  throw std::out_of_range("no saved-game store for level " + std::to_string(level));
}

}  // namespace

const std::vector<StoreInfo>& savedStores() {
  static const std::vector<std::string_view> kClockKeys = {"timeCnt", "score", "gametimeStart", "gameStatus"};
  // Look stores up by the level field, not by the digits in a name: progressStore(2) gives
  // "level1shared", and "level12shared" belongs to level 1.
  static const std::vector<StoreInfo> stores = {
      {"llmelesnnpidepauxtoqrw", "MainClass", "Main_SO", Positions, 0, {"FrameArr"}},
      {"level12shared", "Globe12", "LEVELS12_SO", Progress, 1,
       {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "MHitArr", "MHitObjArr", "array", "total",
        "ZoomCheckArray"}},
      {"level1shared", "Globe1", "LEVELS8_SO", Progress, 2,
       {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "OBJECT4COUNT",
        "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "OBJECT4COUNT_4",
        "ZoomCheckArray"}},
      {"level2shared", "Globe2", "LEVELS2_SO", Progress, 3,
       {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "MHitArr", "MHitObjArr", "OBJECT4COUNT",
        "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "OBJECT4COUNT_4",
        "array", "total", "ZoomCheckArray"}},
      {"level3shared", "Globe3", "LEVELS3_SO", Progress, 4,
       {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "ZoomCheckArray"}},
      {"subLEVEL12shared", "Level12", "SUBLEVEL_SO", Clock, 1, kClockKeys},
      {"sublevel1shared", "Level1", "SUBLEVEL_SO", Clock, 2, kClockKeys},
      {"subLEVEL2shared", "Level2", "SUBLEVEL_SO", Clock, 3, kClockKeys},
      {"sublevel3shared", "Level3", "SUBLEVEL_SO", Clock, 4, kClockKeys},
  };
  return stores;
}

const StoreInfo& mainStore() { return find(Positions, 0); }
const StoreInfo& progressStore(int level) { return find(Progress, level); }
const StoreInfo& clockStore(int level) { return find(Clock, level); }

const StoreInfo& settingsStore() {
  static const StoreInfo settings{"settings", "SoundBoard", "settings_", Settings, 0, {"sound"}};
  return settings;
}

}  // namespace state
