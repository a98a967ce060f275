#pragma once
// Pressing an item in the panel and dragging it: the drop rule, stackable pieces, the two-item
// socket, and the guarantee that an accepted item is never lost by an interruption.
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/events.h"
#include "engine/hit_target.h"

namespace game {

class Room;

class DragDrop {
 public:
  explicit DragDrop(Room& room) : room_(room) {}

  void PannalsDownFun(display::MouseEvent& e);
  void ENTER_FUN(display::MouseEvent& e);
  void UP_FUN(display::MouseEvent& e);
  void ResetCallFun();
  void clearHitTarget() { HIT.clear(); }
  // The registered target would take a drop of the item it waits for now (the window's rule).
  bool targetTakesDrops() const;
  // A refused item's flight back to its slot ends at once (the flying picture is wanted).
  void landReturn();
  bool returning() const { return returning_ != 0; }
  // The socket redirect and the target's playing on after a use.
  void EachLevelCheckFun();
  void LevelPlayCheckFun(int PanId);

  HitTarget HIT;  // HIT_MOVE_CLIP, HIT_PARENT_CLIP, HIT_ID
  display::ClipPtr PannalClip;
  bool DragObject = false;
  bool SAMEOBJECT_FOUND = false;
  int SAME_OBJINT = 0;
  int SAME_OBJVALINT = 0;
  int PanNum = 0;

 private:
  void placePiece(int N);
  bool branchTakes(bool stackable) const;
  void flyBack();
  void playOn(const display::ClipPtr& target);  // the accepted use: its done flags first
  bool isSocket(const display::ClipPtr& target) const;
  bool covered(const display::Clip& target) const;  // under an open close-up, out of sight
  Room& room_;
  int returning_ = 0;  // the tween of a refused item's flight back
};

}  // namespace game
