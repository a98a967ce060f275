// A kill in the middle of saving: a child process keeps saving every store, switching between
// two games, and is killed at random moments. Each store must then be wholly one game or the
// other (or not yet written), and readable without any damage being reported.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <array>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include "state/store_database.h"
#include "tests/state/log_capture.h"
#include "tests/state/owners.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using state::StoreDatabase;

namespace {

constexpr int kKills = 40;

// What each store holds after a complete save of game 1 and of game 2.
std::map<std::string, std::array<json, 2>> completeSaves() {
  std::map<std::string, std::array<json, 2>> saves;
  for (int game = 1; game <= 2; ++game) {
    state_testing::SaveDir scratch;
    StoreDatabase db(scratch.path());
    for (const auto& info : state::savedStores()) {
      state_testing::Owner owner(info, game);
      owner.bind(db);
      owner.save();
      saves[std::string(info.name)][game - 1] = db.read(info.name);
    }
  }
  return saves;
}

// Says on `ready` when the first round is saved, so that the kills land in later rounds
// however slow the machine is.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int ready) {
  StoreDatabase db(dir);
  std::vector<state_testing::Owner> games[2];
  for (int game = 1; game <= 2; ++game)
    for (const auto& info : state::savedStores()) {
      games[game - 1].emplace_back(info, game);
      games[game - 1].back().bind(db);
    }
  for (int round = 0;; ++round) {
    for (auto& owner : games[round % 2]) owner.save();
    if (round == 0 && write(ready, "r", 1) != 1) _exit(1);
  }
}

}  // namespace

TEST(KillDuringSave, EveryStoreIsWhollyOneVersionAfterAKill) {
  const auto saves = completeSaves();
  for (const auto& [name, versions] : saves) ASSERT_NE(versions[0], versions[1]) << name;

  state_testing::SaveDir dir;
  state_testing::LogCapture log;
  std::mt19937 random(20240611);
  auto roundTime = std::chrono::microseconds(5000);  // measured from the first waited round on
  int caughtMidway = 0;

  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(ready[0]);
      saveForever(dir.path(), ready[1]);
    }
    close(ready[1]);
    // One kill in five may land anywhere, opening and creating the file included.
    if (round % 5 != 0) {
      char c;
      if (read(ready[0], &c, 1) == 1)
        roundTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    close(ready[0]);
    std::uniform_int_distribution<long> delay(0, 2 * roundTime.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

    StoreDatabase db(dir.path());
    int game1 = 0, game2 = 0;
    for (const auto& [name, versions] : saves) {
      const json stored = db.read(name);
      if (stored == versions[0]) ++game1;
      else if (stored == versions[1]) ++game2;
      else EXPECT_TRUE(stored.empty()) << "kill " << round << ": store " << name << " is half written";
    }
    if (game1 > 0 && game2 > 0) ++caughtMidway;
    ASSERT_TRUE(log.saveLines().empty()) << "kill " << round << ": " << log.saveLines().front();
    ASSERT_TRUE(dir.setAside().empty()) << "kill " << round << " left a file taken for damaged";
  }
  // Most kills land between two stores of a round, leaving a mix of both games.
  EXPECT_GT(caughtMidway, kKills / 4);
}
