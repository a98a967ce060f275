#pragma once
// Replays a playthrough through the headless driver and finds its walkthrough on the way: the
// screenshots before every action with what it touches marked, the step's result, the items,
// the rows of wheels as they were left, and (when asked) the frames of the video.
#include <memory>
#include <optional>
#include <string>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "tools/walkthrough/image.h"
#include "tools/walkthrough/playthrough.h"
#include "tools/walkthrough/walkthrough.h"

namespace walkthrough {

// Receives the video's frames, a fixed number a second.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void frame(const Image& picture) = 0;
};

struct RecordOptions {
  int level = 1;
  std::string room;
  std::string outDir;             // the level's folder: shots/, items/ and rows/ go below it
  double fps = 15;                // of the video, also when no frames are taken (its chapters)
  double holdSeconds = 0.4;       // before every action, so that a viewer sees where it lands
  double quickHoldSeconds = 0.2;  // before a turn to another wall, or the next tap on a lock
  double endSeconds = 2;          // on the finish page
  FrameSink* video = nullptr;     // null: the chapters are timed, no frame is drawn
  int quality = 40;               // of the pictures (WebP, 0 to 100)
};

// Throws platform::headless::ScriptError when the playthrough fails (the driver's message).
Walkthrough record(const display::ArtLibrary& art, const game::SceneTables& scenes, const Playthrough& p,
                   const RecordOptions& options);

}  // namespace walkthrough
