#pragma once
// The inspection window `InWind` of the level clip: a page per inspectable item, closed with
// `CloseBtn`; the hit target waiting when a page opened is kept and restored on close.
#include "display/events.h"
#include "engine/hit_target.h"

namespace game {

class Room;

class InspectionWindow {
 public:
  explicit InspectionWindow(Room& room) : room_(room) {}

  // A press on item `id`: opens its page when the item has one and no page is open.
  bool inspect(int id);
  void CloseBtnFun(display::MouseEvent& e);
  void forgetInspection();  // a view refresh closed the window: nothing of its page lingers
  bool open() const;        // InWind stands on a page

  int INWIND_INT = 0;  // the inspected item, 0 = none
  HitTarget TEMP;      // TEMP_HIT_MOVE_CLIP, TEMP_HIT_PARENT_CLIP, TEMP_HIT_ID

 private:
  Room& room_;
};

}  // namespace game
