/*
 * Runs the game on the headless driver for tests, with the shipped levels or with the test levels
 * added. The art and scene tables load on first use and are shared by later games in the process,
 * while each PlayedGame has a driver of its own and a save folder. Play feeds it a script, state
 * parses its state line, and the store methods go straight to the running game's database.
 */
#include "support/played_game.h"

#include <atomic>
#include <unistd.h>

#include "platform/headless/script.h"

namespace testing_support {

const display::ArtLibrary& gameArt() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& gameScenes() {
  static game::SceneTables t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

const display::ArtLibrary& testLevelArt() {
  static auto lib = display::ArtLibrary::load(std::vector<std::string>{ESCAPE_ART_DIR, std::string(ESCAPE_TEST_DATA) + "/art"});
  return *lib;
}

const game::SceneTables& testLevelScenes() {
  static game::SceneTables t = game::SceneTables::load(
      {std::string(ESCAPE_ART_DIR) + "/../levels", std::string(ESCAPE_TEST_DATA) + "/levels"});
  return t;
}

namespace {
std::filesystem::path freshDir() {
  // The process id keeps test programs running side by side apart, and the counter separates games
  // within one process.
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("escape-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  // Process ids are reused, so a folder of this name may be left from an earlier run.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

PlayedGame::PlayedGame(const game::SceneTables& scenes) : dir_(freshDir()), ownDir_(true) {
  driver_ = std::make_unique<platform::headless::Driver>(gameArt(), scenes,
                                                         platform::headless::Options{dir_.string(), "", "ARM"}, out_);
}

// ownDir_ looks at dir_ and not at the moved-from parameter, so dir_ must be declared before
// ownDir_ in the class. A folder passed in is kept afterwards, which lets a later game start on
// the same saves.
PlayedGame::PlayedGame(std::string arch, bool testLevels, std::filesystem::path saveDir)
    : dir_(std::move(saveDir)), ownDir_(dir_.empty()) {
  if (ownDir_) dir_ = freshDir();
  driver_ = std::make_unique<platform::headless::Driver>(testLevels ? testLevelArt() : gameArt(),
                                                         testLevels ? testLevelScenes() : gameScenes(),
                                                         platform::headless::Options{dir_.string(), "", arch}, out_);
}

PlayedGame::~PlayedGame() {
  // The driver goes first, so that the game has shut down before its folder is deleted.
  driver_.reset();
  std::error_code ec;
  if (ownDir_) std::filesystem::remove_all(dir_, ec);
}

void PlayedGame::play(const std::string& script) { driver_->run(platform::headless::parseScript(script)); }

nlohmann::json PlayedGame::state() { return nlohmann::json::parse(driver_->stateLine()); }

nlohmann::json PlayedGame::store(const std::string& name) { return game().db.read(name); }

void PlayedGame::writeStore(const std::string& name, const nlohmann::json& values) { game().db.write(name, values); }

}  // namespace testing_support
