/*
 * Forwards each operation on a store to the database under the store's name. An unopened handle is
 * stopped in info(), which name() and db() both go through, before a null pointer is used.
 */
#include "state/store.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "state/store_database.h"
#include "state/stored_record.h"

namespace state {

const StoreInfo& Store::info() const {
  if (!info_) throw std::logic_error("a saved-game store was used before it was opened");
  return *info_;
}

StoreDatabase& Store::db() const {
  // Called only for its check: both pointers are set together, so one test covers db_ too.
  info();
  return *db_;
}

nlohmann::json Store::read() const { return db().read(name()); }
bool Store::write(const nlohmann::json& values) { return db().write(name(), values); }
bool Store::clear() { return db().clear(name()); }
bool Store::holdsData() const { return db().holdsData(name()); }
std::int64_t Store::size() const { return db().size(name()); }
bool Store::behind() const { return db().behind(name()); }

void reportUnusable(const Store& store, const std::string& what) {
  spdlog::warn("[save] store \"{}\" cannot be used ({}); {} starts from its initial values",
               store.name(), what, store.info().owner);
}

// True means the owner's values are newer than the stored ones, so reading the store back would
// lose progress.
bool keepsUnsaved(const Store& store) {
  if (!store.behind()) return false;
  spdlog::info("[save] store \"{}\" was not saved; {} keeps the newer values it holds", store.name(),
               store.info().owner);
  return true;
}

}  // namespace state
