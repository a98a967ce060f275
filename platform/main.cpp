// Four Rooms: Escape. In a window by default; `--headless --script FILE` plays a script.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "display/art_library.h"
#include "engine/scene_check.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/window_front_end.h"
#include "state/store_database.h"

namespace fs = std::filesystem;

namespace {

// SDL allocates the path and the caller frees it. When SDL has none to give, the saves go to
// "saves" under the working directory.
std::string defaultSaveDir() {
  char* pref = SDL_GetPrefPath("FourRooms", "escape-room");
  std::string dir = pref ? pref : "saves";
  SDL_free(pref);
  return dir;
}

// A script never touches the player's own saves unless told to: without --save-dir it plays on
// a new folder of its own, which goes again however the run ends.
class TemporarySaves {
 public:
  TemporarySaves() {
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change. If it
    // fails, dir_ stays empty, and main checks for that.
    std::string pattern = (fs::temp_directory_path() / "escape-room-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~TemporarySaves() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // Two copies would both remove the same folder.
  TemporarySaves(const TemporarySaves&) = delete;
  TemporarySaves& operator=(const TemporarySaves&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// For a binary in /opt/game/bin and a sub of "art", the first choice is /opt/game/art. The
// compiled path is returned without a look at whether it exists; loading from it reports that.
std::string dataDir(const char* compiled, const char* sub) {
  // Next to the binary first (an installed game), then the source tree it was built from.
  char* base = SDL_GetBasePath();
  if (base) {
    fs::path p = fs::path(base) / ".." / sub;
    SDL_free(base);
    if (fs::exists(p)) return fs::weakly_canonical(p).string();
  }
  return compiled;
}

}  // namespace

// Checks everything that can be checked, then picks the save folder, then plays in a window or
// from the script. Exit code 2 means that the command line or the script was wrong, 1 that the
// game could not start or failed inside, and 0 that the run went well.
int main(int argc, char** argv) {
  CLI::App app{"Four Rooms: Escape - a point-and-click escape-the-room game"};
  bool headless = false, fresh = false, noAds = false;
  std::string script, saveDir, shots, arch, titleShot, logLevel = "warn";
  std::vector<std::string> artDirs, levelsDirs;
  app.add_flag("--headless", headless, "run without a window, on the virtual clock");
  app.add_option("--script", script, "script to play (with --headless)")->check(CLI::ExistingFile);
  app.add_option("--save-dir", saveDir, "folder of the saved games");
  app.add_flag("--fresh", fresh, "start without saves (removes the game's own files in the save folder)");
  app.add_option("--shots", shots, "folder for the script's shots");
  app.add_option("--arch", arch, "report this processor architecture (ARM simulates a phone)");
  app.add_option("--art", artDirs, "art folder; a second one lays its symbols over the first")->check(CLI::ExistingDirectory);
  app.add_option("--levels", levelsDirs, "folder of the levels' scene tables; a later one replaces the levels it has")
      ->check(CLI::ExistingDirectory);
  app.add_option("--title-shot", titleShot, "reach the title screen, write its frame as PNG and quit");
  app.add_flag("--no-ads", noAds, "play without advertisements (the ad services report unsupported)");
  app.add_option("--log", logLevel, "debug trace level: trace, debug, info, warn, error, off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, with code 0. CLI11 has many codes of its
    // own for real errors; they are all turned into 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (headless && script.empty()) {
    std::fprintf(stderr, "--headless needs --script FILE\n");
    return 2;
  }
  // Standard output belongs to the driver's state lines; the trace goes to standard error.
  spdlog::set_default_logger(spdlog::stderr_color_mt("escape"));
  spdlog::set_level(spdlog::level::from_str(logLevel));
  spdlog::set_pattern("%^%l%$ %v");
  // The default folder is used only when no --art was given. A folder named there takes its place
  // and is not laid over it.
  if (artDirs.empty()) artDirs.push_back(dataDir(ESCAPE_ART_DIR, "art"));
  if (levelsDirs.empty()) levelsDirs.push_back(dataDir(ESCAPE_LEVELS_DIR, "levels"));
  std::unique_ptr<display::ArtLibrary> art;
  game::SceneTables scenes;
  try {
    art = display::ArtLibrary::load(artDirs);
    scenes = game::SceneTables::load(levelsDirs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // Art that lacks what a level's table names is found now, by name, not in play.
  bool artComplete = true;
  // The loop goes through all four levels and prints each problem before giving up, so one run
  // shows the whole list.
  for (int n = 1; n <= 4; ++n)
    for (const std::string& problem : game::checkScene(scenes.level[n], *art)) {
      std::fprintf(stderr, "level %d: %s\n", n, problem.c_str());
      artComplete = false;
    }
  if (!artComplete) {
    std::fprintf(stderr, "the art does not match the levels' tables; the game cannot start\n");
    return 1;
  }

  // Everything the player or a script got wrong is reported before a save is touched.
  std::vector<platform::headless::Command> commands;
  if (headless) {
    try {
      commands = platform::headless::parseScript(platform::headless::readScript(script));
    } catch (const platform::headless::ScriptError& e) {
      std::fprintf(stderr, "%s: %s\n", script.c_str(), e.what());
      return 2;
    }
  }
  // Declared at the level of main, so the folder outlives the driver, which lives in a block
  // further down, and goes on each return from here. With --save-dir it stays empty and removes
  // nothing.
  std::optional<TemporarySaves> temporary;
  if (headless && saveDir.empty()) {
    temporary.emplace();
    if (temporary->dir().empty()) {
      std::fprintf(stderr, "cannot make a temporary save folder in %s\n", fs::temp_directory_path().c_str());
      return 1;
    }
    saveDir = temporary->dir();
  }
  if (saveDir.empty()) saveDir = defaultSaveDir();
  std::error_code ec;
  // A folder that does not exist yet is fine and is made below. This check stands before --fresh,
  // so nothing is removed when the path names a file.
  if (fs::exists(saveDir, ec) && !fs::is_directory(saveDir, ec)) {
    std::fprintf(stderr, "--save-dir %s: is a file, not a folder\n", saveDir.c_str());
    return 2;
  }
  std::string error;
  // The && keeps removeFiles() from running at all without --fresh.
  if (fresh && !state::StoreDatabase::removeFiles(saveDir, error)) {
    std::fprintf(stderr, "--fresh: %s\n", error.c_str());
    return 1;
  }
  fs::create_directories(saveDir, ec);

  if (!headless) {
    // The walkthrough pages' addresses are relative to the folder that holds walkthroughs/.
    std::string pagesRoot = fs::path(dataDir(ESCAPE_WALKTHROUGHS_DIR, "walkthroughs")).parent_path().string();
    try {
      return platform::runWindowed(*art, scenes, {saveDir, arch, !noAds, titleShot, pagesRoot});
    } catch (const std::exception& e) {
      std::fprintf(stderr, "internal error: %s\n", e.what());
      return 1;
    }
  }

  // ScriptError is itself a std::exception, so it has to be caught first. In the other order a
  // failed expectation would be printed as an internal error and exit with 1 instead of 2.
  try {
    // Without --arch a script plays as on a phone, while the window above is given the empty text
    // as it is.
    platform::headless::Options options{saveDir, shots, arch.empty() ? "ARM" : arch, !noAds};
    platform::headless::Driver driver(*art, scenes, options, std::cout);
    driver.run(commands);
  } catch (const platform::headless::ScriptError& e) {
    std::fprintf(stderr, "%s: %s\n", script.c_str(), e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "internal error: %s\n", e.what());
    return 1;
  }
  return 0;
}
