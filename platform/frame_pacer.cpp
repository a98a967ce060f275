/*
 * Turns elapsed real time into a debt of frames in pending_ and pays it by ticking the stage or
 * skipping quiet frames; waitMs() leaves in planned_ the frames its sleep covers, and the next
 * advance() adds them to its catch-up limit.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"

namespace platform {

bool FramePacer::advance(display::Stage& stage, double nowMs) {
  if (last_ < 0) last_ = nowMs;
  pending_ += std::max(0.0, nowMs - last_);
  last_ = nowMs;
  uint64_t allowed = planned_ + kMaxCatchUpFrames, frames = 0;
  planned_ = 0;
  while (pending_ + kEarlyMs >= frameMs_) {
    // Debt beyond the limit is dropped, so after a long stall the game carries on from where it
    // was.
    if (frames >= allowed) {
      pending_ = 0;
      break;
    }
    uint64_t due = std::min<uint64_t>(std::max<uint64_t>(1, uint64_t((pending_ + kEarlyMs) / frameMs_)), allowed - frames);
    if (uint64_t quiet = stage.quietFrames(due)) {
      stage.skipQuietFrames(quiet);
      pending_ -= double(quiet) * frameMs_;
      frames += quiet;
      continue;
    }
    stage.tick();
    pending_ -= frameMs_;
    ++frames;
  }
  return frames > 0;
}

double FramePacer::waitMs(const display::Stage& stage, bool busy) {
  double toNext = std::max(0.0, frameMs_ - pending_);
  planned_ = 0;
  if (changed_ || busy) return toNext;
  uint64_t horizon = uint64_t(std::ceil(maxWaitMs_ / frameMs_));
  planned_ = stage.quietFrames(horizon);
  return std::min(maxWaitMs_, toNext + double(planned_) * frameMs_);
}

}  // namespace platform
