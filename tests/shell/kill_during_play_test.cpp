// The game killed at random moments while a room is played from start to escape, with a save
// point after every few steps (the app going to the background): each time, the nine stores on
// the device must be exactly what one save point left, never the stores of two save points mixed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "state/store_database.h"
#include "state/store_table.h"
#include "support/played_game.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

constexpr int kKills = 24;
constexpr int kStepsPerSavePoint = 3;

// Level four's playthrough, one command a step, with a save point after every few steps.
std::vector<std::string> steps() {
  std::ifstream in(std::string(ESCAPE_SCRIPTS_DIR) + "/level4_playthrough.script");
  std::vector<std::string> out;
  int commands = 0;
  for (std::string line; std::getline(in, line);) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    out.push_back(line + "\n");
    if (++commands % kStepsPerSavePoint == 0) out.push_back("background\nresume\n");
  }
  return out;
}

json onDevice(state::StoreDatabase& db) {
  json all = json::object();
  for (const auto& info : state::savedStores()) all[std::string(info.name)] = db.read(info.name);
  return all;
}

}  // namespace

TEST(KillDuringPlay, EveryRestoreIsOneWholeSavePoint) {
  const std::vector<std::string> script = steps();
  ASSERT_GT(script.size(), 100u);

  // What the device holds after each step of an uninterrupted run: every save point there is.
  std::set<json> savePoints;
  std::chrono::microseconds playTime{};
  {
    state_testing::SaveDir dir;
    const auto start = std::chrono::steady_clock::now();
    PlayedGame g("ARM", false, dir.path());
    savePoints.insert(onDevice(g.game().db));
    for (const std::string& step : script) {
      g.play(step);  // throws on a failed expect: the steps still play the room to its escape
      savePoints.insert(onDevice(g.game().db));
    }
    playTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }
  ASSERT_GT(savePoints.size(), 20u);

  std::mt19937 random(20270103);
  // The uninterrupted run also read the stores after every step: a run alone is quicker.
  std::uniform_int_distribution<long> delay(0, playTime.count() / 2);
  std::set<json> restored;
  int killedInPlay = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    state_testing::SaveDir dir;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      try {
        PlayedGame g("ARM", false, dir.path());
        for (const std::string& step : script) g.play(step);
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killedInPlay;
    else ASSERT_EQ(WEXITSTATUS(status), 0) << "kill " << kill << ": the game failed on its own";

    state::StoreDatabase db(dir.path());
    const json stores = onDevice(db);
    EXPECT_TRUE(savePoints.contains(stores)) << "kill " << kill << " restored no save point: " << stores.dump();
    restored.insert(stores);
  }
  // The kills land all over the playthrough, not only before or after it.
  EXPECT_GT(killedInPlay, kKills / 2);
  EXPECT_GT(restored.size(), 4u);
}
