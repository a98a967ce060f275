// Reading and writing the stores of the save file.
#include "state/store_database.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <string>
#include <utility>
#include <vector>

#include "state/sqlite_statement.h"

namespace state {

nlohmann::json StoreDatabase::read(std::string_view store) const {
  nlohmann::json values = nlohmann::json::object();
  Statement s(db_, "SELECT key, value FROM entries WHERE store = ?1");
  s.bind(1, store);
  int rc;
  while ((rc = s.step()) == SQLITE_ROW)
    values[s.text(0)] = nlohmann::json::parse(s.text(1), nullptr, /*allow_exceptions=*/false);
  // The loop also ends on an error, perhaps after some rows; those are dropped so that a caller
  // never takes part of a store for the whole.
  if (rc != SQLITE_DONE) {
    spdlog::error("[save] cannot read store \"{}\": {}", store, lastError(db_));
    return nlohmann::json::object();
  }
  return values;
}

bool StoreDatabase::write(std::string_view store, const nlohmann::json& values) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::string failure;
  if (!values.is_object()) failure = "the values are not a set of keys";
  try {
    // All values are turned into text before the transaction begins, so one that cannot be written
    // leaves the database untouched.
    for (const auto& [key, value] : values.items()) rows.emplace_back(key, value.dump());
  } catch (const nlohmann::json::exception& e) {
    failure = e.what();  // text that is not UTF-8
  }
  // IMMEDIATE takes the write lock at once, so a locked database fails here and not midway through
  // the rows.
  if (failure.empty() && !execute(db_, "BEGIN IMMEDIATE")) failure = lastError(db_);
  if (failure.empty()) {
    // Deleting first removes keys that are absent from the new values and keeps the inserts from
    // colliding with old rows.
    bool ok = Statement(db_, "DELETE FROM entries WHERE store = ?1").bind(1, store).done();
    for (size_t i = 0; ok && i < rows.size(); ++i) {
      Statement put(db_, "INSERT INTO entries (store, key, value) VALUES (?1, ?2, ?3)");
      ok = put.bind(1, store).bind(2, rows[i].first).bind(3, rows[i].second).done();
    }
    if (ok && execute(db_, "COMMIT")) {
      if (const auto it = behind_.find(store); it != behind_.end()) {
        behind_.erase(it);
        spdlog::info("[save] store \"{}\" is saved again", store);
      }
      return true;
    }
    // Read before the rollback, which would replace the connection's last error. SQLite may
    // already have rolled back by itself, as it can on a full disk; autocommit is then on again
    // and no ROLLBACK is needed.
    failure = lastError(db_);
    if (!sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
  }
  // A full disk fails every save point: the first failure of a store says so, the rest repeat it quietly.
  const bool first = behind_.emplace(store).second;
  spdlog::log(first ? spdlog::level::err : spdlog::level::debug,
              "[save] cannot write store \"{}\": {}; it keeps what it held before, the game keeps the newer "
              "values and tries again at the next save",
              store, failure);
  if (onWriteFailure) onWriteFailure();
  return false;
}

// Writing an empty object deletes the rows and inserts none, so a failed clear also marks the
// store as behind.
bool StoreDatabase::clear(std::string_view store) { return write(store, nlohmann::json::object()); }

bool StoreDatabase::holdsData(std::string_view store) const { return size(store) > 0; }

std::int64_t StoreDatabase::size(std::string_view store) const {
  // length() counts characters in text but bytes in a blob, hence the casts: "é" counts as 2, not
  // 1. The sum over no rows is NULL, which coalesce turns into 0.
  Statement s(db_,
              "SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)"
              " FROM entries WHERE store = ?1");
  s.bind(1, store);
  if (s.step() == SQLITE_ROW) return s.integer(0);
  spdlog::error("[save] cannot read store \"{}\": {}", store, lastError(db_));
  return 0;
}

}  // namespace state
