#pragma once
// A prepared SQLite statement that finalizes itself. Values only ever enter SQL through bind().
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace state {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return stmt_ != nullptr; }
  Statement& bind(int index, std::string_view text);  // index from 1, as SQLite counts
  // SQLITE_ROW, SQLITE_DONE or the error code; an unprepared statement gives its prepare error.
  int step();
  bool done();  // steps once; true when the statement ran to its end
  std::string text(int column) const;
  std::int64_t integer(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int prepareError_ = 0;
};

// Runs SQL made only of constants (schema, pragmas, transaction control); false on failure.
bool execute(sqlite3* db, const char* sql);

// The connection's last error, for the debug trace.
std::string lastError(sqlite3* db);

}  // namespace state
