#pragma once
// The inventory panel of the level being played: picking items up, the fly-in, the layout,
// scrolling and removal.
#include "display/clip.h"
#include "display/events.h"

namespace game {

class Room;

class Inventory {
 public:
  explicit Inventory(Room& room) : room_(room) {}

  void ObjectTakeClipFun(display::MouseEvent& e);
  void PANSPLICEFUN();
  void pannalResetFun();
  void forloop2(int N);
  void funloop();
  void PannalSpliceFun(int N);
  void InvFun();
  void InventoryMoveFun();
  void udown_fun(display::MouseEvent& e);
  void ddown_fun(display::MouseEvent& e);
  void InventoryDragFun();
  void showStackCount(int N);  // slot md<N> shows the pieces in hand in its stxt
  void showPictures();         // every slot in the panel shows the picture of its item's state
  void giveBack(int N);        // N to the front of the panel (an item whose use did not happen)
  // Item N has landed in the panel: while its slot lies scrolled out of view, the scroll arrow
  // towards it pulses, until the player scrolls or the next item lands.
  void pointTo(int N);

  // The level entry's panel set-up: the panel and the flying clip at the level's frame.
  void bind(int num, const std::string& panel, const std::string& flying);

  display::ClipPtr ContentClip, PannalMoveClip, CalledParentClip, CalledClip;
  int CollectNum = 0;

 private:
  Room& room_;
};

}  // namespace game
