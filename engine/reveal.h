#pragma once
// What is live: a press held on the scenery of the room shows for a moment a faint ring on every
// thing of the view or close-up that would answer now (each thing a tap reaches, found by the
// stage's own hit test, and the drop area that waits for an item). It changes nothing.
#include <vector>

#include "display/geometry.h"
#include "display/touch_marks.h"

namespace game {

class Room;

class Reveal {
 public:
  explicit Reveal(Room& room) : room_(room) {}
  // The rings for what shows now; none while input is locked or no level is played.
  std::vector<display::Ring> rings() const;
  // The stage's held-press notice: a hold on the room's scenery shows the rings.
  void held(display::Point at);

 private:
  Room& room_;
};

}  // namespace game
