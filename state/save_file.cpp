// Opening the save file: recognising ours, setting aside anything else, starting afresh.
#include "state/store_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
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

// Other: the file is not a save file of ours (it opens, and fails its checks). Unreachable: it
// cannot be opened or read for a reason outside it (no space, no permission, locked, not a plain
// file), so it may well be an intact save.
enum class Found { Empty, Ours, Other, Unreachable };

// What SQLite's error says about the file: damage is in the file; anything else is the device's.
Found failure(sqlite3* db, std::string& why) {
  why = lastError(db);
  const int rc = sqlite3_errcode(db);
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB ? Found::Other : Found::Unreachable;
}

// What the open file is; for Other and Unreachable, `why` says what is wrong.
Found inspect(sqlite3* db, std::string& why) {
  const auto app = pragma(db, "PRAGMA application_id");
  if (!app) return failure(db, why);
  const auto version = pragma(db, "PRAGMA user_version");
  if (!version) return failure(db, why);
  const auto objects = pragma(db, "SELECT count(*) FROM sqlite_schema");
  if (!objects) return failure(db, why);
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
  if (check.step() != SQLITE_ROW) return failure(db, why);
  if (check.text(0) != "ok") {
    why = check.text(0);
    return Found::Other;
  }
  if (!Statement(db, "SELECT store, key, value FROM entries LIMIT 0").prepared()) {
    if (sqlite3_errcode(db) != SQLITE_ERROR) return failure(db, why);
    why = "no store table";
    return Found::Other;
  }
  return Found::Ours;
}

std::filesystem::path companion(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path f = file;
  f += suffix;
  return f;
}

// Looks at the file before SQLite does: SQLite may drop the companion files of a database that
// is not in the shape it expects, and what we set aside must stay as we found it. Only plain
// files are opened: a pipe at the save's name would hold up the start for ever.
Found peek(const std::filesystem::path& file, std::string& why) {
  for (const char* c : kCompanions) {
    struct stat st {};
    if (::stat(companion(file, c).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      why = companion(file, c).filename().string() + " is not a plain file";
      return Found::Unreachable;
    }
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Found::Empty;
    why = std::strerror(errno);
    return Found::Unreachable;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a plain file";
    return Found::Unreachable;
  }
  std::error_code ec;
  const bool companions = std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                      [&](const char* c) { return std::filesystem::exists(companion(file, c), ec); });
  if (st.st_size == 0 && !companions) return Found::Empty;
  if (std::filesystem::exists(companion(file, "-journal"), ec)) return Found::Ours;  // an unfinished start: SQLite undoes it
  unsigned char header[100] = {};
  size_t got = 0;
  while (got < sizeof header) {
    const ssize_t n = ::read(fd, header + got, sizeof header - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return Found::Unreachable;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < sizeof header) {
    why = "too short for a database";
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

// A file name as an SQLite URI; `immutable` reads it without locks, without the files beside it.
std::string fileUri(const std::filesystem::path& file, bool immutable) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// Copies an intact save file into `into` (an empty database); false when it cannot be read.
bool copySave(const std::filesystem::path& file, sqlite3* into) {
  for (bool immutable : {false, true}) {
    sqlite3* from = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(fileUri(file, immutable).c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
      sqlite3_busy_timeout(from, 500);
      std::string ignored;
      if (inspect(from, ignored) == Found::Ours) {
        sqlite3_backup* b = sqlite3_backup_init(into, "main", from, "main");
        copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        if (b) sqlite3_backup_finish(b);
      }
    }
    sqlite3_close_v2(from);
    if (copied) return true;
  }
  return false;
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
  if (ec) return openCopy("cannot create the save folder " + saveDir.string() + ": " + ec.message(), false);
  std::string why;
  Found found = peek(file_, why);
  const bool readable = found != Found::Unreachable;
  if (found == Found::Empty || found == Found::Ours) {
    found = openFile(why) ? inspect(db_, why) : Found::Unreachable;
    if (found == Found::Ours && sqlite3_db_readonly(db_, "main") == 1) {
      why = "it can only be read";
      found = Found::Unreachable;
    }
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
    case Found::Unreachable:
      return openCopy(why, readable);
  }
  configure();
  onDevice_ = true;
}

bool StoreDatabase::openFile(std::string& why) {
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    return true;
  }
  why = lastError(db_);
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

// The file stays exactly as it is; the run plays on what could be read of it, in memory.
void StoreDatabase::openCopy(const std::string& why, bool readable) {
  close();
  onDevice_ = false;
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr);
  const bool copied = readable && copySave(file_, db_);
  if (!copied) openInMemory();
  spdlog::warn("[save] {} cannot be used for saving ({}); it is left as it is, and this run plays on {} in memory",
               file_.string(), why, copied ? "a copy of it" : "empty stores");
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
  std::string why2;
  if (!openFile(why2)) {
    spdlog::error("[save] cannot open {}: {}; saves will not outlive this run", file_.string(), why2);
    return;
  }
  if (!create()) close();
}

bool StoreDatabase::removeFiles(const std::filesystem::path& saveDir, std::string& error) {
  namespace fs = std::filesystem;
  const std::string name = kFileName;
  std::error_code ec;
  if (!fs::exists(saveDir, ec)) return true;
  for (fs::directory_iterator it(saveDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    const bool ours = n == name || n.starts_with(name + ".damaged-") ||
                      std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                  [&](const char* c) { return n == name + c; });
    std::error_code kind;
    if (!ours || it->is_directory(kind)) continue;  // a folder of that name is not a file of ours
    std::error_code rm;
    fs::remove(it->path(), rm);
    if (rm) {
      error = "cannot remove " + it->path().string() + ": " + rm.message();
      return false;
    }
  }
  if (ec) error = "cannot list " + saveDir.string() + ": " + ec.message();
  return !ec;
}

}  // namespace state
