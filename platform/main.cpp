// Four Rooms: Escape. In a window by default; `--headless --script FILE` plays a script.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/window_front_end.h"

namespace fs = std::filesystem;

namespace {

std::string defaultSaveDir(bool headless) {
  if (headless) {
    // A script never touches the player's own saves unless told to.
    auto dir = fs::temp_directory_path() / ("escape-room-" + std::to_string(::getpid()));
    return dir.string();
  }
  char* pref = SDL_GetPrefPath("FourRooms", "escape-room");
  std::string dir = pref ? pref : "saves";
  SDL_free(pref);
  return dir;
}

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

int main(int argc, char** argv) {
  CLI::App app{"Four Rooms: Escape - a point-and-click escape-the-room game"};
  bool headless = false, fresh = false, noAds = false;
  std::string script, saveDir, shots, arch, titleShot, logLevel = "warn";
  std::vector<std::string> artDirs, levelsDirs;
  app.add_flag("--headless", headless, "run without a window, on the virtual clock");
  app.add_option("--script", script, "script to play (with --headless)")->check(CLI::ExistingFile);
  app.add_option("--save-dir", saveDir, "folder of the saved games");
  app.add_flag("--fresh", fresh, "start with an empty save folder (removes the saves in it)");
  app.add_option("--shots", shots, "folder for the script's shots");
  app.add_option("--arch", arch, "report this processor architecture (ARM simulates a phone)");
  app.add_option("--art", artDirs, "art folder; a second one lays its symbols over the first")->check(CLI::ExistingDirectory);
  app.add_option("--levels", levelsDirs, "folder of the levels' scene tables; a later one replaces the levels it has")
      ->check(CLI::ExistingDirectory);
  app.add_option("--title-shot", titleShot, "reach the title screen, write its frame as PNG and quit");
  app.add_flag("--no-ads", noAds, "play without advertisements (the ad services report unsupported)");
  app.add_option("--log", logLevel, "debug trace level: trace, debug, info, warn, error, off");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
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

  // Everything the player or a script got wrong is reported before a save is touched.
  std::vector<platform::headless::Command> commands;
  if (headless) {
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    try {
      commands = platform::headless::parseScript(text.str());
    } catch (const platform::headless::ScriptError& e) {
      std::fprintf(stderr, "%s: %s\n", script.c_str(), e.what());
      return 2;
    }
  }
  bool temporarySaves = headless && saveDir.empty();
  if (saveDir.empty()) saveDir = defaultSaveDir(headless);
  std::error_code ec;
  if (fresh) fs::remove_all(saveDir, ec);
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

  try {
    platform::headless::Options options{saveDir, shots, arch.empty() ? "ARM" : arch, !noAds};
    platform::headless::Driver driver(*art, scenes, options, std::cout);
    driver.run(commands);
    if (temporarySaves) fs::remove_all(saveDir, ec);
  } catch (const platform::headless::ScriptError& e) {
    std::fprintf(stderr, "%s: %s\n", script.c_str(), e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "internal error: %s\n", e.what());
    return 1;
  }
  return 0;
}
