// How a save point ends, the same for every kind of store: what it wrote is saved again, or it
// stays behind, the game keeps the newer values and tries again at the next save.
#include <spdlog/spdlog.h>

#include "state/store_database.h"

namespace state {

bool StoreDatabase::settled() {
  if (failure_.empty()) {
    for (const std::string& store : written_)
      if (behind_.erase(store)) spdlog::info("[save] store \"{}\" is saved again", store);
    return true;
  }
  // A full disk fails every save point: the first failure of a store says so, the rest repeat it quietly.
  for (const std::string& store : written_) {
    const bool first = behind_.emplace(store).second;
    spdlog::log(first ? spdlog::level::err : spdlog::level::debug,
                "[save] cannot write store \"{}\": {}; it keeps what it held before, the game keeps the newer "
                "values and tries again at the next save",
                store, failure_);
  }
  if (onWriteFailure) onWriteFailure();
  return false;
}

}  // namespace state
