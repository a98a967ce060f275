#pragma once
// Level one, "The Conservatory": its scene table drives everything but the rotor-and-ball maze of
// zoom spot 16, which is this class's own.
#include "engine/room_script.h"

namespace game {

class Level12 : public RoomScript {
 public:
  Level12(Room& room, const SceneTable& table);

  // The maze (spot 16's inner clip at its stage "a2"): the rotor `rot` with slots g1..g3, the
  // ball `ball` with its contact area `dd`, and the points a1..a42 it rolls between.
  void LEVEL12_FRAMEMC3_SUB16_M16_mainFun();
  void LEVEL12_FRAMEMC3_SUB16_M16_ballFun(display::MouseEvent& e);
  void LEVEL12_FRAMEMC3_SUB16_M16_rotFun(display::MouseEvent& e);
  void LEVEL12_FRAMEMC3_SUB16_M16_hitTestFun();
  void LEVEL12_FRAMEMC3_SUB16_M16_tweenEndFun();

  // Maze state: kept while the app runs, not saved.
  display::ClipPtr LEVEL12_FRAMEMC3_SUB16_M16_hitClip;  // the point last found under the ball
  int LEVEL12_FRAMEMC3_SUB16_M16_angle = 0;             // the rotor angle needed there
  bool LEVEL12_FRAMEMC3_SUB16_M16_angleFound = false;   // that point is a junction
  display::ClipPtr LEVEL12_FRAMEMC3_SUB16_M16_rndClip;  // the rotor slot carrying the ball
  bool LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd = false;   // the ball rides the rotor

  // The maze's tables (one-based).
  std::vector<int> fromClip, toClip, angleClip, angleArr;

 protected:
  void special(const std::string& name, const RowContext& ctx) override;

 private:
  display::ClipPtr stage() const;  // the maze stage: spot 16's inner clip
  display::Clip* pointUnder(const display::Clip& c) const;
  int points_ = 42, goal_ = 10, slots_ = 3, done_ = 23;
};

}  // namespace game
