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
  // A step that fails partway discards the rows already gathered, so the caller gets an empty
  // object rather than part of a store.
  if (rc != SQLITE_DONE) {
    spdlog::error("[save] cannot read store \"{}\": {}", store, lastError(db_));
    return nlohmann::json::object();
  }
  return values;
}

void StoreDatabase::begin() {
  // Only the outermost call starts a transaction: under a SavePoint depth_ is 1, write() raises it
  // to 2, and its end() drops it back to 1 without committing.
  if (depth_++ > 0) return;
  failure_.clear();
  written_.clear();
  if (!execute(db_, "BEGIN IMMEDIATE")) failure_ = lastError(db_);
}

bool StoreDatabase::end() {
  if (--depth_ > 0) return failure_.empty();
  // With no store written there is nothing to lose, so even a failed BEGIN counts as success here.
  if (written_.empty()) {
    if (!sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
    return true;
  }
  if (failure_.empty() && !execute(db_, "COMMIT")) failure_ = lastError(db_);
  // SQLite rolls back by itself on some errors; autocommit is then on again and a second ROLLBACK
  // would fail.
  if (!failure_.empty() && !sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
  return settled();
}

bool StoreDatabase::write(std::string_view store, const nlohmann::json& values) {
  begin();
  // Recorded before anything can fail, so that end() does not take the path for an empty
  // transaction.
  written_.emplace(store);
  std::vector<std::pair<std::string, std::string>> rows;
  if (failure_.empty() && !values.is_object()) failure_ = "the values are not a set of keys";
  if (failure_.empty()) {
    // An exception leaving here would skip end() and leave depth_ raised, so later writes would
    // never commit.
    try {
      for (const auto& [key, value] : values.items()) rows.emplace_back(key, value.dump());
    } catch (const nlohmann::json::exception& e) {
      failure_ = e.what();  // text that is not UTF-8
    }
  }
  if (failure_.empty()) {
    bool ok = Statement(db_, "DELETE FROM entries WHERE store = ?1").bind(1, store).done();
    for (size_t i = 0; ok && i < rows.size(); ++i) {
      Statement put(db_, "INSERT INTO entries (store, key, value) VALUES (?1, ?2, ?3)");
      ok = put.bind(1, store).bind(2, rows[i].first).bind(3, rows[i].second).done();
    }
    // Read before end(), whose ROLLBACK would replace the connection's error.
    if (!ok) failure_ = lastError(db_);
  }
  return end();
}

bool StoreDatabase::clear(std::string_view store) { return write(store, nlohmann::json::object()); }

// A stored value is JSON text of at least one byte, so any row makes the size positive.
bool StoreDatabase::holdsData(std::string_view store) const { return size(store) > 0; }

std::int64_t StoreDatabase::size(std::string_view store) const {
  // The casts make length() count bytes, not characters: key a with value "é" gives 1 + 4 = 5.
  // Without rows sum() is NULL, hence coalesce.
  Statement s(db_,
              "SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)"
              " FROM entries WHERE store = ?1");
  s.bind(1, store);
  if (s.step() == SQLITE_ROW) return s.integer(0);
  spdlog::error("[save] cannot read store \"{}\": {}", store, lastError(db_));
  return 0;
}

}  // namespace state
