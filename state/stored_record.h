#pragma once
// Saving and loading a record through the keys its store lists. A record type provides
//   nlohmann::json value(std::string_view key) const;            the field stored under key
//   bool assign(std::string_view key, const nlohmann::json& v);  false: v cannot be that field
//   std::string inconsistency() const;                           what disagrees across fields
// Stored data is never trusted: one bad value makes the whole record start from its initial
// values (the keys were written together, so a mix of old and initial would be nonsense).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "state/store.h"

namespace state {

// One line in the debug trace for a store whose contents cannot be used.
void reportUnusable(const Store& store, const std::string& what);
// True (and one line in the trace) when the store's last write failed: what the owner holds is
// newer than the store, so loading must not replace it.
bool keepsUnsaved(const Store& store);

template <class Record>
bool saveRecord(Store& store, const Record& record) {
  nlohmann::json values = nlohmann::json::object();
  for (std::string_view key : store.info().keys) values[std::string(key)] = record.value(key);
  return store.write(values);
}

// A key the store does not hold keeps its initial value: a level never played has none. A store
// whose last save failed is behind `current`, which is kept until a save gets through.
template <class Record>
Record loadRecord(const Store& store, const Record& current, const Record& initial) {
  if (keepsUnsaved(store)) return current;
  const nlohmann::json values = store.read();
  Record loaded = initial;
  for (std::string_view key : store.info().keys) {
    const auto it = values.find(key);
    if (it == values.end()) continue;
    if (!loaded.assign(key, *it)) {
      reportUnusable(store, "the value under \"" + std::string(key) + "\" has the wrong shape");
      return initial;
    }
  }
  if (const std::string why = loaded.inconsistency(); !why.empty()) {
    reportUnusable(store, why);
    return initial;
  }
  return loaded;
}

}  // namespace state
