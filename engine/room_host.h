#pragma once
// What the room engine needs of the shell above it, so that nothing in the engine reaches up.
#include "display/clip.h"

namespace game {

class RoomHost {
 public:
  virtual ~RoomHost() = default;
  // The game screen: the inventory panel `pannals`, the flying clip `called`, `FinPage`.
  virtual display::Clip& screen() = 0;
  // The level's last step has shown the finish page: the shell ends the level.
  virtual void FinLevelFun() = 0;
  // The play clock, which the level's saves copy and stop.
  virtual void saveClock() = 0;  // the running clock into the level's clock fields
  virtual void stopClock() = 0;  // both clock timers stop
};

}  // namespace game
