#pragma once
// Helpers for the walkthrough tests: a scratch folder, files as text, the game's own data.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "display/art_library.h"
#include "engine/scene_table.h"

namespace walkthrough_testing {

namespace fs = std::filesystem;

// An empty folder called `name`, alone in a folder of its own, removed with it at the end.
struct ScratchDir {
  fs::path base, path;
  explicit ScratchDir(const std::string& name)
      : base(fs::temp_directory_path() / ("walkthrough-test-" + std::to_string(::getpid()) + "-" + name)),
        path(base / name) {
    fs::remove_all(base);
    fs::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(base, ec);
  }
};

inline std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline const std::string& levelOneScript() {
  static const std::string text = readText(fs::path(ESCAPE_SCRIPTS_DIR) / "level1_playthrough.script");
  return text;
}

// The game's art and scene tables, loaded once for all the tests.
struct GameData {
  std::unique_ptr<display::ArtLibrary> art = display::ArtLibrary::load(std::string(ESCAPE_ART_DIR));
  game::SceneTables scenes = game::SceneTables::load(std::vector<std::string>{ESCAPE_LEVELS_DIR});
  static const GameData& get() {
    static const GameData data;
    return data;
  }
};

}  // namespace walkthrough_testing
