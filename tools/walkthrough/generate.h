#pragma once
// Makes the walkthroughs of the levels: for each, its page from its playthrough, or a page that
// says there is none, and the rooms' index above them.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "display/art_library.h"
#include "engine/scene_table.h"

namespace walkthrough {

struct GenerateOptions {
  std::string outDir;      // level<N>/ and index.html go here
  std::string scriptsDir;  // where level<N>_playthrough.script lie
  std::vector<int> levels = {1, 2, 3, 4};
  bool video = false;      // make the videos (ffmpeg); else keep a video only while it still matches
};

struct LevelResult {
  int level = 0;
  enum class Status { Made, NoPlaythrough, Failed } status = Status::Made;
  std::string message;  // why it failed
  int steps = 0;
  int notes = 0;  // warnings for the developer (the log says them)
  bool video = false;
  double videoSeconds = 0;
  uintmax_t videoBytes = 0;
  double seconds = 0;  // how long it took
};

const std::string& roomName(int level);

// Never throws for a level: a failed one gets its page saying so, and its result says why.
std::vector<LevelResult> generate(const display::ArtLibrary& art, const game::SceneTables& scenes,
                                  const GenerateOptions& options, std::ostream& log);

}  // namespace walkthrough
