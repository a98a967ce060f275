#pragma once
// The nine saved-game stores: their names, who owns them and the keys they hold. Saving and
// loading walk this table, so a name or key is spelled in this one place.
#include <string_view>
#include <vector>

namespace state {

enum class StoreHolds { Positions, Progress, Clock, Settings };

struct StoreInfo {
  std::string_view name;    // exactly as on the device, case included
  std::string_view owner;   // the class that owns the store
  std::string_view handle;  // the owner's field for its store
  StoreHolds holds;
  int level;                // level number 1..4; 0 for the main store
  std::vector<std::string_view> keys;  // always written together and read together
};

const std::vector<StoreInfo>& savedStores();
const StoreInfo& mainStore();            // the position records of all levels
const StoreInfo& progressStore(int level);
const StoreInfo& clockStore(int level);

// The player's settings (the sound switch): a store of its own beside the nine, which neither
// the saves nor their clearing touch.
const StoreInfo& settingsStore();

}  // namespace state
