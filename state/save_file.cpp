// Opening the save file: recognising ours, setting aside anything else, starting afresh.
#include "state/store_database.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "state/sqlite_statement.h"

namespace state {

namespace {

constexpr std::uint32_t kApplicationId = 0x45534352;  // "ESCR" in the file header
constexpr int kSchemaVersion = 1;

std::string schema() {
  return "BEGIN;"
         "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
         "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
         "CREATE TABLE entries (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
         "  PRIMARY KEY (store, key)) WITHOUT ROWID;"
         "COMMIT;";
}

// SQLite keeps a database's unfinished work in files named after it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::optional<std::int64_t> pragma(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  if (s.step() != SQLITE_ROW) return {};
  return s.integer(0);
}

enum class Found { Empty, Ours, Other };

// What the open file is; for Other, `why` says what is wrong with it.
Found inspect(sqlite3* db, std::string& why) {
  const auto app = pragma(db, "PRAGMA application_id");
  const auto version = pragma(db, "PRAGMA user_version");
  const auto objects = pragma(db, "SELECT count(*) FROM sqlite_schema");
  if (!app || !version || !objects) {
    why = lastError(db);
    return Found::Other;
  }
  if (*app == 0 && *version == 0 && *objects == 0) return Found::Empty;
  if (*app != kApplicationId) {
    why = "a database of another program";
    return Found::Other;
  }
  if (*version != kSchemaVersion) {
    why = "save format " + std::to_string(*version) + ", this game reads " + std::to_string(kSchemaVersion);
    return Found::Other;
  }
  Statement check(db, "PRAGMA quick_check");
  if (check.step() != SQLITE_ROW) {
    why = lastError(db);
    return Found::Other;
  }
  if (check.text(0) != "ok") {
    why = check.text(0);
    return Found::Other;
  }
  if (!Statement(db, "SELECT store, key, value FROM entries LIMIT 0").prepared()) {
    why = "no store table";
    return Found::Other;
  }
  return Found::Ours;
}

// Looks at the file before SQLite does: SQLite may drop the companion files of a database that
// is not in the shape it expects, and what we set aside must stay as we found it.
Found peek(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return Found::Empty;
  const bool companions = std::any_of(std::begin(kCompanions), std::end(kCompanions), [&](const char* c) {
    std::filesystem::path f = file;
    f += c;
    return std::filesystem::exists(f, ec);
  });
  if (std::filesystem::is_empty(file, ec) && !companions) return Found::Empty;
  std::filesystem::path journal = file;
  journal += "-journal";
  if (std::filesystem::exists(journal, ec)) return Found::Ours;  // an unfinished start: SQLite undoes it
  std::ifstream in(file, std::ios::binary);
  unsigned char header[100] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
    why = in.is_open() ? "too short for a database" : "cannot be read";
    return Found::Other;
  }
  if (std::memcmp(header, "SQLite format 3", 16) != 0) {
    why = "not a database";
    return Found::Other;
  }
  const std::uint32_t app = std::uint32_t(header[68]) << 24 | std::uint32_t(header[69]) << 16 |
                            std::uint32_t(header[70]) << 8 | header[71];
  if (app != kApplicationId) {
    why = "a database of another program";
    return Found::Other;
  }
  return Found::Ours;
}

std::string timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& saveDir) : file_(saveDir / kFileName) {
  open(saveDir);
}

StoreDatabase::~StoreDatabase() { close(); }

void StoreDatabase::close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void StoreDatabase::open(const std::filesystem::path& saveDir) {
  std::error_code ec;
  std::filesystem::create_directories(saveDir, ec);
  if (ec) {
    spdlog::error("[save] cannot create the save folder {}: {}; saves will not outlive this run",
                  saveDir.string(), ec.message());
    return openInMemory();
  }
  std::string why;
  Found found = peek(file_, why);
  if (found != Found::Other) {
    if (!openFile()) return openInMemory();
    found = inspect(db_, why);
  }
  switch (found) {
    case Found::Ours:
      break;
    case Found::Empty:
      if (!create()) return openInMemory();
      break;
    case Found::Other:
      setAside(why);
      if (!db_) return openInMemory();
      break;
  }
  configure();
  onDevice_ = true;
}

bool StoreDatabase::openFile() {
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    return true;
  }
  spdlog::error("[save] cannot open {}: {}; saves will not outlive this run", file_.string(), lastError(db_));
  close();
  return false;
}

bool StoreDatabase::create() {
  if (execute(db_, schema().c_str())) return true;
  spdlog::error("[save] cannot start a save file in {}: {}; saves will not outlive this run",
                file_.string(), lastError(db_));
  execute(db_, "ROLLBACK");
  close();
  return false;
}

// Each commit is on the device before it returns; a commit cut short by a kill is undone on the
// next open, leaving the previous version.
void StoreDatabase::configure() {
  execute(db_, "PRAGMA journal_mode = WAL");
  execute(db_, "PRAGMA synchronous = FULL");
}

void StoreDatabase::openInMemory() {
  close();
  onDevice_ = false;
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr);
  execute(db_, schema().c_str());
}

// Keeps the file (and its unfinished work) under a new name beside it, then starts a fresh one.
// Leaves db_ null when no fresh file could be started.
void StoreDatabase::setAside(const std::string& why) {
  close();
  std::filesystem::path aside = file_;
  aside += ".damaged-" + timestamp();
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".damaged-" + timestamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    spdlog::error("[save] {} is not a usable save file ({}) and cannot be moved aside: {}; "
                  "saves will not outlive this run", file_.string(), why, ec.message());
    return;
  }
  for (const char* companion : kCompanions) {
    std::filesystem::path from = file_, to = aside;
    from += companion;
    to += companion;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
  }
  spdlog::warn("[save] {} is not a usable save file ({}); moved it to {} and started a fresh one",
               file_.string(), why, aside.filename().string());
  if (!openFile() || !create()) close();
}

}  // namespace state
