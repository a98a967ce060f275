#pragma once
// A tile-swap puzzle: tap a tile, then a neighbour, and the two slide into each other's place
// and trade pictures; solved when every tile shows its answer frame.
#include <string>

#include "display/clip.h"
#include "display/timers.h"
#include "engine/scene_table.h"

namespace game {

class RoomScript;

class SwapState {
 public:
  explicit SwapState(const SwapPuzzle& p) : table_(p) { reset(); }
  void reset();  // working tables and selection back to their start values
  void arm(RoomScript& script, const display::ClipPtr& stage, const std::string& refName);

  // working state, named as the level's fields (…_FINARRAY, …_frmArr1, …)
  std::vector<int> FINARRAY, frmArr1;
  std::vector<std::vector<int>> nextArr1;
  display::ClipPtr temp, secondclip;  // first and second tile
  int correctCount = 0, selectCount = 0, GlowCount = 0;

 private:
  void clicked(display::Clip& tile);
  void exchanged();
  void goalCheck();
  bool adjacent(int from, int to) const;

  const SwapPuzzle& table_;
  RoomScript* script_ = nullptr;
  std::string refName_;
  display::Timers::Id deselect_ = 0;
  int firstFrame_ = 0, secondFrame_ = 0;
  display::Point firstHome_, secondHome_;
};

}  // namespace game
