// An intact save that cannot be used for a reason outside it — the disk is full, the folder is
// read-only, another program holds it, it is not a plain file — is never taken for damaged: it
// stays exactly as it was, the run plays on what could be read of it, in memory, and the next
// run on a usable device finds it again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "support/levels.h"
#include "state/store_database.h"
#include "support/scratch_mount.h"
#include "tests/state/log_capture.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using state::StoreDatabase;
using testing_support::ScratchMount;
namespace fs = std::filesystem;

namespace {

constexpr size_t kDiskBytes = 512 * 1024;

// A save of level one with something to recognise it by.
state::ProgressRecord played() {
  state::ProgressRecord r = testing_support::levelRecord(1);
  r.HitProcessArr.set(8, 1);
  r.ObjectTakeArr.set(1, 1);
  r.array = {1};
  return r;
}

void save(const fs::path& dir) {
  StoreDatabase db(dir);
  ASSERT_TRUE(db.onDevice());
  state::ProgressRecord r = played();
  r.bind(db);
  r.SAVEFUN();
}

std::string bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the game sees when it starts on `dir`: whether it saves on the device, and level one.
struct Start {
  bool onDevice;
  state::ProgressRecord record = testing_support::levelRecord(1);
  bool writes;  // a save goes through (in memory or on the device)
};

Start start(const fs::path& dir) {
  StoreDatabase db(dir);
  Start s{db.onDevice(), testing_support::levelRecord(1), false};
  s.record.bind(db);
  s.record.LOADFUN();
  s.writes = db.write("level12shared", db.read("level12shared"));
  return s;
}

void expectUntouched(const fs::path& dir, const std::string& before) {
  EXPECT_TRUE(bytes(dir / "saves.db") == before) << "the save file is kept as it was";
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_FALSE(e.path().filename().string().starts_with("saves.db.damaged-")) << e.path() << " was set aside";
}

}  // namespace

TEST(UnusableFile, AFullDiskAtStartReadsTheSaveAndLeavesItWhereItIs) {
  ScratchMount disk(kDiskBytes);
  SKIP_UNLESS_MOUNTED(disk);
  save(disk.path());
  const std::string before = bytes(disk.path() / "saves.db");
  disk.fill();
  ASSERT_TRUE(disk.full());

  state_testing::LogCapture log;
  Start s = start(disk.path());
  EXPECT_FALSE(s.onDevice);
  EXPECT_TRUE(s.record == played()) << "what could be read is played on";
  EXPECT_TRUE(s.writes) << "saves go to memory for this run";
  ASSERT_EQ(log.saveLines().size(), 1u);
  EXPECT_NE(log.saveLines()[0].find("is left as it is"), std::string::npos) << log.saveLines()[0];
  expectUntouched(disk.path(), before);

  disk.makeRoom();
  Start later = start(disk.path());
  EXPECT_TRUE(later.onDevice) << "once there is room the save file is used again";
  EXPECT_TRUE(later.record == played());
}

TEST(UnusableFile, AReadOnlyFolderReadsTheSaveAndLeavesItWhereItIs) {
  ScratchMount disk(kDiskBytes);
  SKIP_UNLESS_MOUNTED(disk);
  save(disk.path());
  const std::string before = bytes(disk.path() / "saves.db");
  ASSERT_TRUE(disk.readOnly(true));

  state_testing::LogCapture log;
  Start s = start(disk.path());
  EXPECT_FALSE(s.onDevice);
  EXPECT_TRUE(s.record == played());
  EXPECT_TRUE(s.writes);
  EXPECT_EQ(log.saveLines().size(), 1u);
  expectUntouched(disk.path(), before);

  ASSERT_TRUE(disk.readOnly(false));
  EXPECT_TRUE(start(disk.path()).onDevice);
}

// Another program holds the file with an exclusive lock for as long as the game starts.
TEST(UnusableFile, AFileLockedByAnotherProgramIsNotSetAside) {
  state_testing::SaveDir dir;
  save(dir.path());
  const std::string before = bytes(dir.file());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  state_testing::LogCapture log;
  Start s = start(dir.path());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(s.onDevice);
  EXPECT_TRUE(s.record == played());
  EXPECT_EQ(log.saveLines().size(), 1u);
  expectUntouched(dir.path(), before);
}

// Something that is not a plain file where the save file or SQLite's files beside it belong:
// it is never opened (a pipe would hold up the start for ever) and never moved.
TEST(UnusableFile, OnlyPlainFilesAreOpened) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    const char* kept;
  };
  const Case cases[] = {
      {"a pipe as the save file", [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "saves.db").c_str(), 0600), 0); },
       "saves.db"},
      {"a pipe beside the save file",
       [](const fs::path& d) {
         save(d);
         ASSERT_EQ(mkfifo((d / "saves.db-wal").c_str(), 0600), 0);
       },
       "saves.db-wal"},
      {"a folder as the save file", [](const fs::path& d) { fs::create_directory(d / "saves.db"); }, "saves.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_testing::SaveDir dir;
    c.make(dir.path());
    const auto kind = fs::symlink_status(dir.path() / c.kept).type();
    // In a child, so that a start that blocks fails the test instead of hanging it.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      state_testing::LogCapture log;
      StoreDatabase db(dir.path());
      _exit(!db.onDevice() && db.write("level1shared", {{"total", 20}}) && log.saveLines().size() == 1 ? 0 : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the start waits for ever";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "plays on memory, with one log line";
    EXPECT_EQ(fs::symlink_status(dir.path() / c.kept).type(), kind) << c.kept << " is left where it is";
    EXPECT_TRUE(dir.setAside().empty());
  }
}
