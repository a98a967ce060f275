#pragma once
// The game in a window: SDL input and life-cycle events in, frames out, real time driving the
// stage's clock.
#include <string>

#include "display/art_library.h"
#include "engine/scene_table.h"

namespace platform {

struct WindowOptions {
  std::string saveDir, arch;
  bool ads = true;        // false: play without the simulated advertisements
  std::string titleShot;  // when set: reach the title screen, write its frame there, quit (a smoke test)
  std::string dataRoot;   // the folder of the game's own pages (the walkthroughs)
};

// Returns the process exit code.
int runWindowed(const display::ArtLibrary& art, const game::SceneTables& scenes, const WindowOptions& options);

}  // namespace platform
