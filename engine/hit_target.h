#pragma once
// The one place that waits for an item: a drop area, the clip that plays on when the right item
// lands there, and the item it wants (0: nothing waits).
#include "display/clip.h"

namespace game {

struct HitTarget {
  display::ClipPtr HIT_MOVE_CLIP;    // the drop area, as a rule the target's child hitMc
  display::ClipPtr HIT_PARENT_CLIP;  // the target clip
  int HIT_ID = 0;                    // the item it wants

  bool set() const { return HIT_MOVE_CLIP != nullptr; }
  void clear() { *this = {}; }
};

}  // namespace game
