/*
 * Compiles one SQL statement, binds text to it, steps it and reads its columns, keeping a failed
 * prepare as a code that step() hands back, so callers check for errors in one place.
 */
#include "state/sqlite_statement.h"

#include <sqlite3.h>

namespace state {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  prepareError_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (prepareError_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
  if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::step() { return stmt_ ? sqlite3_step(stmt_) : prepareError_; }

bool Statement::done() { return step() == SQLITE_DONE; }

std::string Statement::text(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // SQL NULL becomes an empty string; taking the byte count keeps any embedded zero bytes.
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

bool execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "no database"; }

}  // namespace state
