#pragma once
// Real time driving the stage's virtual clock, for a front end that sleeps between frames: the
// game's frames at its own rate, frames in which nothing would happen let pass in one go, and
// how long the front end may sleep (to the next frame while something moves or changed on the
// screen, longer while all is still). The clock and its timing rules are the stage's own.
#include <cstdint>

namespace display {
class Stage;
}

namespace platform {

class FramePacer {
 public:
  // After a stall the clock does not race to make up time: at most this many frames beyond the
  // ones a planned sleep passed over.
  static constexpr int kMaxCatchUpFrames = 5;
  static constexpr double kMaxWaitMs = 250;     // the front end looks at the network at least this often
  // A frame due this little later is taken now: a display's refresh times fall a hair before
  // or after the game's own, and a front end woken by them would otherwise wake once more for
  // every frame only to find it not yet due.
  static constexpr double kEarlyMs = 1;

  // `maxWaitMs`: the longest sleep (a front end that hears of the network by events may sleep
  // until the next timer).
  explicit FramePacer(double frameMs, double maxWaitMs = kMaxWaitMs) : frameMs_(frameMs), maxWaitMs_(maxWaitMs) {}
  // Moves the stage's clock on to `nowMs` of a real clock; true when it moved.
  bool advance(display::Stage& stage, double nowMs);
  // What the last draw did: a frame that differed from the one before keeps the pace up.
  void drew(bool changed) { changed_ = changed; }
  // How long the front end may sleep now; `busy`: work of the front end's own is under way.
  double waitMs(const display::Stage& stage, bool busy);

 private:
  double frameMs_, maxWaitMs_;
  double last_ = -1, pending_ = 0;
  bool changed_ = true;
  uint64_t planned_ = 0;  // quiet frames the last sleep was meant to pass over
};

}  // namespace platform
