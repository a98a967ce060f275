#pragma once
// Marks that answer the finger and draw the eye without being part of any clip: the rings of a
// held-press reveal and the pulse of a clip that wants a look. The front ends draw them over the
// stage, as the tap ripple; nothing of the game reads them.
#include <memory>
#include <vector>

#include "display/geometry.h"

namespace display {

class Clip;

struct Ring {
  Point at;                // where the thing it marks answers a tap
  double radius = 0;
  std::weak_ptr<Clip> of;  // the thing it marks
};

struct TouchMarks {
  static constexpr double kRevealMs = 1000;
  std::vector<Ring> reveal;   // shown from revealAt for kRevealMs
  double revealAt = -1e9;
  std::weak_ptr<Clip> pulse;  // pulses while shown, from pulseAt on
  double pulseAt = 0;
};

}  // namespace display
