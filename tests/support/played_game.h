#pragma once
// A game run by the headless driver on a save folder of its own, for tests that play it.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "display/art_library.h"
#include "engine/room.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/store_database.h"

namespace testing_support {

const display::ArtLibrary& gameArt();        // the game's art
const game::SceneTables& gameScenes();       // the game's levels
const display::ArtLibrary& testLevelArt();   // the game's art with the test levels laid over it
const game::SceneTables& testLevelScenes();

class PlayedGame {
 public:
  // `saveDir`: play on that folder (kept afterwards); by default a folder of its own, removed.
  explicit PlayedGame(std::string arch = "ARM", bool testLevels = false, std::filesystem::path saveDir = {});
  // The game's art with levels of the test's own (which must outlive the game).
  explicit PlayedGame(const game::SceneTables& scenes);
  ~PlayedGame();
  // Runs script lines as the driver would (throws ScriptError on a failed step).
  void play(const std::string& script);
  nlohmann::json state();
  nlohmann::json store(const std::string& name);  // every key of a saved store, {} when empty
  void writeStore(const std::string& name, const nlohmann::json& values);
  game::Game& game() { return driver_->game(); }
  game::MainClass& main() { return driver_->game().main; }
  game::Room& room() { return driver_->game().room; }
  platform::headless::Driver& driver() { return *driver_; }
  const std::filesystem::path& saveDir() const { return dir_; }

  // Scripts that bring the game to a place, as a player would get there.
  static constexpr const char* kToCarousel = "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\n";
  static constexpr const char* kChooseLevel4 = "tap LevelSelectMc.l4\nsettle\n";
  static constexpr const char* kPlay = "tap SelectionMc.play_btn\nsettle\n";
  // The test levels' level four (tests/data/levels/level4) is one door: two taps end it.
  static constexpr const char* kEscapeTestLevel4 = "tap level.Clip1.m1\nsettle\ntap level.Clip1.m1.m1_1.ClickMc\nsettle\n";

 private:
  std::filesystem::path dir_;
  bool ownDir_ = false;
  std::ostringstream out_;
  std::unique_ptr<platform::headless::Driver> driver_;
};

}  // namespace testing_support
