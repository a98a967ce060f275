#pragma once
// A handle on one named store of the save file, as its owner keeps it.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "state/store_table.h"

namespace state {

class StoreDatabase;

class Store {
 public:
  Store() = default;  // not opened yet; every operation throws std::logic_error
  Store(StoreDatabase& db, const StoreInfo& info) : db_(&db), info_(&info) {}

  bool opened() const { return db_ != nullptr; }
  const StoreInfo& info() const;
  std::string_view name() const { return info().name; }

  nlohmann::json read() const;                // every key held, as a JSON object
  bool write(const nlohmann::json& values);   // all keys at once; flushed before it returns
  bool clear();
  bool holdsData() const;
  std::int64_t size() const;
  bool behind() const;  // its last write failed: the owner holds newer values than the store

 private:
  StoreDatabase& db() const;
  StoreDatabase* db_ = nullptr;
  const StoreInfo* info_ = nullptr;
};

}  // namespace state
