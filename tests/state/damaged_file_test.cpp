// A save file that is not ours, or no longer whole, is set aside (never deleted) and the game
// starts a fresh one: one log line, initial values, and saving works again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "support/levels.h"
#include "state/store_database.h"
#include "tests/state/log_capture.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using state::StoreDatabase;
namespace fs = std::filesystem;

namespace {

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Binary mode
// keeps a byte that happens to be a newline from being translated on some platforms.
void writeBytes(const fs::path& file, size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::ofstream out(file, std::ios::binary);
  for (size_t i = 0; i < count; ++i) out.put(static_cast<char>(random()));
}

// SQLite creates the file when it is absent, so the same helper builds a foreign database in an
// empty directory and alters a save that exists. It has to return void because ASSERT_EQ leaves by
// a plain return.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real save of level one, with enough in it to span many pages.
void saveLevelOne(const fs::path& dir) {
  StoreDatabase db(dir);
  state::ProgressRecord r = testing_support::levelRecord(1);
  r.bind(db);
  r.HitProcessArr.set(900, 1);
  r.SAVEFUN();
  for (int i = 0; i < 40; ++i) db.write("filler" + std::to_string(i), {{"x", std::string(2000, 'a' + i % 26)}});
}

struct Case {
  const char* name;
  std::function<void(const fs::path& dir)> make;
};

const Case kCases[] = {
    {"random bytes", [](const fs::path& dir) { writeBytes(dir / "saves.db", 8192, 1); }},
    {"random bytes with companions",
     [](const fs::path& dir) {
       writeBytes(dir / "saves.db", 4096, 2);
       writeBytes(dir / "saves.db-wal", 1000, 3);
       writeBytes(dir / "saves.db-shm", 1000, 4);
     }},
    {"cut short",
     [](const fs::path& dir) {
       saveLevelOne(dir);
       fs::resize_file(dir / "saves.db", fs::file_size(dir / "saves.db") / 2);
     }},
    {"header only", [](const fs::path& dir) {
       saveLevelOne(dir);
       // A SQLite header takes 100 bytes, so at 60 even the header is incomplete.
       fs::resize_file(dir / "saves.db", 60);
     }},
    {"another program's database",
     [](const fs::path& dir) { runSql(dir / "saves.db", "CREATE TABLE notes(text); INSERT INTO notes VALUES ('hi');"); }},
    {"a newer save format",
     [](const fs::path& dir) {
       saveLevelOne(dir);
       // Only the version number changes and the data stays whole, so this file must be refused
       // for its version alone.
       runSql(dir / "saves.db", "PRAGMA user_version = 2;");
     }},
    {"our mark but not our tables",
     [](const fs::path& dir) {
       // The application id and version 1 are set but the only table is x, so matching marks must
       // not be enough to accept a file.
       runSql(dir / "saves.db", "PRAGMA application_id = 1163084626; PRAGMA user_version = 1; CREATE TABLE x(y);");
     }},
};

// Gives googletest a readable name to print for a failed case in place of the raw bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public ::testing::TestWithParam<Case> {
 protected:
  state_testing::SaveDir dir;
};

}  // namespace

TEST_P(DamagedFile, IsSetAsideAndAFreshFileStarts) {
  GetParam().make(dir.path());
  // Sizes are noted before the store opens, since opening moves the files. A companion that does
  // not exist is left out and not looked for later.
  std::vector<std::pair<std::string, uintmax_t>> before;  // companion suffix, size
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path f = dir.file().string() + suffix;
    if (fs::exists(f)) before.emplace_back(suffix, fs::file_size(f));
  }

  // Capture starts after the damage is made, because some cases open a StoreDatabase of their own
  // to make it.
  state_testing::LogCapture log;
  {
    StoreDatabase db(dir.path());
    EXPECT_TRUE(db.onDevice());
    state::ProgressRecord r = testing_support::levelRecord(1);
    r.bind(db);
    r.LOADFUN();
    EXPECT_EQ(r, testing_support::levelRecord(1));
    // Opening, binding and loading together may log one line only. The assert also guards the [0]
    // below.
    ASSERT_EQ(log.saveLines().size(), 1u);
    EXPECT_NE(log.saveLines()[0].find("moved it to saves.db.damaged-"), std::string::npos) << log.saveLines()[0];

    r.HitProcessArr.set(1, 1);
    r.SAVEFUN();
  }

  const auto aside = dir.setAside();
  ASSERT_FALSE(aside.empty());
  for (const auto& [suffix, size] : before) {
    // Companions must move along under the same new name, with the suffix at the end: the file set
    // aside plus "-wal", for example.
    const fs::path kept = aside.front().string() + suffix;
    ASSERT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(fs::file_size(kept), size) << kept << " is kept as it was";
  }

  // Drops the line about the move, so the last check proves that the second opening finds nothing
  // to report.
  log.clear();
  StoreDatabase again(dir.path());
  state::ProgressRecord r = testing_support::levelRecord(1);
  r.bind(again);
  r.LOADFUN();
  EXPECT_EQ(r.HitProcessArr[1], 1) << "the fresh file keeps saves";
  EXPECT_TRUE(log.saveLines().empty());
}

INSTANTIATE_TEST_SUITE_P(State, DamagedFile, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "another program's database"
  // becomes "another_program_s_database". The cast matters because isalnum is undefined for a
  // negative char.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});
