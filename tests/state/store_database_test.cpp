// The save file: stores by name, whole-store writes, relaunch, and a write that cannot reach
// the device.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "state/store_database.h"
#include "tests/state/log_capture.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using state::StoreDatabase;

namespace {

// Drives StoreDatabase on a real folder and reads the result back, either from the same object or
// from a new one on the same path, which plays the part of a relaunch. The fixture gives each test
// its own save folder and log capture, so a test can also count log lines and files set aside. The
// last two tests fork a child that limits its own file size and reports through its exit code,
// since a failed expectation there would not reach the parent.
class StoreDatabaseTest : public ::testing::Test {
 protected:
  state_testing::SaveDir dir;
  state_testing::LogCapture log;
};

}  // namespace

TEST_F(StoreDatabaseTest, AStoreHoldsNoDataUntilWrittenAndAfterClearing) {
  StoreDatabase db(dir.path());
  EXPECT_TRUE(db.onDevice());
  EXPECT_FALSE(db.holdsData("level1shared"));
  EXPECT_EQ(db.size("level1shared"), 0);
  EXPECT_EQ(db.read("level1shared"), json::object());

  ASSERT_TRUE(db.write("level1shared", {{"total", 20}}));
  EXPECT_TRUE(db.holdsData("level1shared"));
  // The size counts the key's name and its value as text: "total" is 5 and "20" is 2, so 7.
  EXPECT_EQ(db.size("level1shared"), static_cast<std::int64_t>(std::string("total20").size()));

  ASSERT_TRUE(db.clear("level1shared"));
  EXPECT_FALSE(db.holdsData("level1shared"));
  EXPECT_TRUE(log.saveLines().empty());
}

TEST_F(StoreDatabaseTest, StoresAreApartAndNamesAreExact) {
  StoreDatabase db(dir.path());
  db.write("subLEVEL12shared", {{"score", 7}});
  db.write("sublevel12shared", {{"score", 8}});
  // Never written here, but the tail of both names above, once exactly and once but for case, so a
  // looser match would clear one of them.
  db.clear("level12shared");
  EXPECT_EQ(db.read("subLEVEL12shared"), json({{"score", 7}}));
  EXPECT_EQ(db.read("sublevel12shared"), json({{"score", 8}}));
}

TEST_F(StoreDatabaseTest, AWriteReplacesEveryKeyOfTheStore) {
  StoreDatabase db(dir.path());
  db.write("level3shared", {{"total", 27}, {"array", {1, 2}}});
  db.write("level3shared", {{"total", 26}});
  EXPECT_EQ(db.read("level3shared"), json({{"total", 26}}));
}

TEST_F(StoreDatabaseTest, ARelaunchReadsBackNestedTablesWithTheirLengths) {
  // The inner rows have lengths 3, 1 and 2 and some end in 0, so padding a row or dropping its
  // last zeros would break the comparison.
  const json values = {{"ZoomCheckArray", json::parse(R"(["", ["", 1, 0], [""], ["", 0]])")},
                       {"HitProcessArr", json::parse(R"(["", 0, 0, 0, 1])")},
                       {"timeCnt", 479.5},
                       {"open", true}};
  // The temporary is destroyed at the end of this statement, before the second database opens the
  // file.
  StoreDatabase(dir.path()).write("llmelesnnpidepauxtoqrw", values);
  StoreDatabase again(dir.path());
  EXPECT_EQ(again.read("llmelesnnpidepauxtoqrw"), values);
  EXPECT_TRUE(dir.setAside().empty());
  EXPECT_TRUE(log.saveLines().empty());
}

TEST_F(StoreDatabaseTest, AFolderThatCannotBeMadeKeepsTheStoresInMemory) {
  // A folder cannot be made beneath a plain file, whatever rights the test runs with.
  const auto blocker = dir.path() / "file";
  { std::ofstream(blocker) << "x"; }
  StoreDatabase db(blocker / "saves");
  EXPECT_FALSE(db.onDevice());
  // A true result does not mean the data is on the device; onDevice() tells that.
  EXPECT_TRUE(db.write("level1shared", {{"total", 20}}));
  EXPECT_EQ(db.read("level1shared"), json({{"total", 20}}));
  EXPECT_EQ(log.saveLines().size(), 1u);
}

// A full disk, made with a file-size limit in a child process so that the test runner is not
// limited: the write fails with one log line and the store keeps its last version.
TEST_F(StoreDatabaseTest, AWriteThatDoesNotFitLosesNothingOnTheDevice) {
  const json before = {{"total", 32}, {"array", {3, 1}}};
  StoreDatabase(dir.path()).write("level12shared", before);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // By default this signal kills the process; ignored, the oversized write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // 262,144 bytes: room for the small save already there, but not for a value of 2,000,000
    // characters.
    limit.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    state_testing::LogCapture childLog;
    StoreDatabase db(dir.path());
    const bool written = db.write("level12shared", {{"total", 32}, {"array", std::string(2'000'000, 'x')}});
    const bool intact = db.read("level12shared") == before;
    // _exit skips the destructors and exit handlers the child inherited from the test runner.
    _exit(!written && intact && childLog.saveLines().size() == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with one log line and leave the store as it was";
  EXPECT_EQ(StoreDatabase(dir.path()).read("level12shared"), before);
  EXPECT_TRUE(dir.setAside().empty());
}

// A save point whose last write does not fit: none of its writes reaches the device, every store
// it wrote is behind, and the player is told once.
TEST_F(StoreDatabaseTest, ASavePointThatDoesNotFitWritesNoneOfItsStores) {
  const json place = {{"FrameArr", 1}}, clock = {{"score", 70}};
  {
    // Declared after db, the save point is destroyed first, and both are gone before the fork.
    StoreDatabase db(dir.path());
    state::SavePoint savePoint(db);
    db.write("llmelesnnpidepauxtoqrw", place);
    db.write("subLEVEL12shared", clock);
  }
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    StoreDatabase db(dir.path());
    int told = 0;
    db.onWriteFailure = [&] { ++told; };
    {
      state::SavePoint savePoint(db);
      db.write("llmelesnnpidepauxtoqrw", {{"FrameArr", 2}});
      db.clear("subLEVEL12shared");
      // The large write comes last, so the two changes before it must be undone as well.
      db.write("level12shared", {{"array", std::string(2'000'000, 'x')}});
    }
    // Read after the inner block, once the save point has ended.
    const bool behind = db.behind("llmelesnnpidepauxtoqrw") && db.behind("subLEVEL12shared") && db.behind("level12shared");
    _exit(behind && told == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "every store of the save point is behind, and the player told once";
  StoreDatabase db(dir.path());
  // FrameArr is still 1, not the child's 2, and the store the child cleared keeps its score of 70.
  EXPECT_EQ(db.read("llmelesnnpidepauxtoqrw"), place);
  EXPECT_EQ(db.read("subLEVEL12shared"), clock);
  EXPECT_FALSE(db.holdsData("level12shared"));
}
