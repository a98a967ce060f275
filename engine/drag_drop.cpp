// Pressing an item in the panel: inspect it, or drag it and drop it on the place that wants it.
#include "engine/drag_drop.h"

#include <algorithm>

#include "display/handler.h"
#include "engine/level_script.h"
#include "engine/room.h"

namespace game {

namespace {
constexpr int kSocketWaits = 100;  // the id a waiting socket registers: no item has it
constexpr double kSocketRearmMs = 300;
constexpr double kReturnSeconds = 0.3;   // a refused item's flight back to its slot

int indexIn(const std::vector<int>& row, int v) {
  for (size_t i = 1; i < row.size(); ++i)
    if (row[i] == v) return static_cast<int>(i);
  return 0;
}
}  // namespace

void DragDrop::PannalsDownFun(display::MouseEvent& e) {
  landReturn();
  PannalClip = e.currentTarget->self();
  int id = static_cast<int>(PannalClip->var("id"));
  if (room_.window.inspect(id)) return;
  Inventory& inv = room_.inventory;
  inv.CalledParentClip->setPosition(room_.stage.mouse().x, room_.stage.mouse().y);
  inv.CalledClip->gotoAndStop(id);
  DragObject = true;
  display::Clip& main = room_.host.screen();
  main.addListener(display::EventType::EnterFrame, HANDLER(ENTER_FUN));
  main.addListener(display::EventType::Release, HANDLER(UP_FUN));
}

void DragDrop::ENTER_FUN(display::MouseEvent&) {
  if (!DragObject || !PannalClip) return;
  display::ClipPtr& flying = room_.inventory.CalledParentClip;
  display::Point m = room_.stage.mouse();
  flying->setPosition(flying->x() + (m.x - flying->x()) * 0.8, flying->y() + (m.y - flying->y()) * 0.8);
  int id = static_cast<int>(PannalClip->var("id"));
  const SceneTable& t = room_.table();
  if (int i = indexIn(t.SAMEOBJArr, id)) {
    SAME_OBJINT = t.SAMEOBJHITArr[i];
    SAME_OBJVALINT = room_.num;
    SAMEOBJECT_FOUND = true;
  }
  // The slot stays while pieces remain in hand after this one.
  bool piecesRemain = SAMEOBJECT_FOUND && room_.ClassRef->objectCount(id) > 1;
  if (!piecesRemain) PannalClip->hide();
  double x = flying->x(), y = flying->y();
  if (x > 800 || x < 0 || y > 480 || y < 0) {
    DragObject = false;
    ResetCallFun();
  }
}

void DragDrop::UP_FUN(display::MouseEvent&) {
  room_.reset.EachLevelCheckFun();
  int id = PannalClip ? static_cast<int>(PannalClip->var("id")) : 0;
  const display::ClipPtr& flying = room_.inventory.CalledParentClip;
  bool hits = flying && HIT.HIT_MOVE_CLIP && PannalClip && HIT.HIT_PARENT_CLIP && HIT.HIT_ID != 0 &&
              HIT.HIT_ID == id && flying->hitTestObject(*HIT.HIT_MOVE_CLIP) && !covered(*HIT.HIT_PARENT_CLIP);
  bool used = false;
  if (hits && branchTakes(SAMEOBJECT_FOUND)) {
    used = true;
    if (!SAMEOBJECT_FOUND) {
      room_.reset.LevelPlayCheckFun(PanNum);
      room_.inventory.PannalSpliceFun(id);
      clearHitTarget();
    } else {
      placePiece(id);
    }
  }
  // Let go over its own slot, the item was not offered anywhere: a tap, or a change of mind.
  bool backHome = !used && PannalClip && PannalClip->bounds().contains(room_.stage.mouse());
  if (!backHome && PannalClip) room_.stage.cue(used ? "drop-accepted" : "drop-refused");
  if (!used && !backHome && PannalClip && flying) return flyBack();
  ResetCallFun();
}

// Whether a hitting drop is taken, by where the target lies and whether a page is open.
bool DragDrop::branchTakes(bool stackable) const {
  if (!HIT.HIT_PARENT_CLIP) return false;
  bool insideWindow = HIT.HIT_PARENT_CLIP->parent() && HIT.HIT_PARENT_CLIP->parent()->name() == "InWind";
  bool windowOpen = room_.window.open();
  // The level's data says where its stackable pieces go: into a page, or into the room.
  bool piecesInWindow = room_.table().piecesInWindow;
  if (!stackable) return (!insideWindow && !windowOpen) || insideWindow;
  return (!insideWindow && !windowOpen && !piecesInWindow) || (insideWindow && windowOpen && piecesInWindow);
}

bool DragDrop::targetTakesDrops() const {
  if (!HIT.HIT_MOVE_CLIP || !HIT.HIT_PARENT_CLIP || HIT.HIT_ID == 0 || !HIT.HIT_MOVE_CLIP->shown()) return false;
  const auto& stackables = room_.table().SAMEOBJArr;
  return branchTakes(indexIn(stackables, HIT.HIT_ID) != 0);
}

// A refused item flies back into its slot, so that the refusal is seen; when it lands, the slot
// is full again as at the end of any drag. Input waits for it, as for every animation.
void DragDrop::flyBack() {
  display::Clip& main = room_.host.screen();
  main.removeListener(display::EventType::EnterFrame, "ENTER_FUN");
  main.removeListener(display::EventType::Release, "UP_FUN");
  DragObject = false;
  const display::ClipPtr& flying = room_.inventory.CalledParentClip;
  display::Point home = PannalClip->bounds().centre(), at = flying->bounds().centre();
  std::string who = "return of item " + std::to_string(static_cast<int>(PannalClip->var("id")));
  room_.lock.DisabledFunc(who);
  returning_ = room_.stage.tweens().to(flying, kReturnSeconds,
                                       {.x = flying->x() + home.x - at.x, .y = flying->y() + home.y - at.y},
                                       display::Ease::SineOut, [this, who] {
                                         returning_ = 0;
                                         room_.lock.EnabledFunc(who);
                                         ResetCallFun();
                                       });
}

void DragDrop::landReturn() {
  if (!returning_) return;
  room_.stage.tweens().stop(returning_);
  returning_ = 0;
  ResetCallFun();
}

void DragDrop::placePiece(int N) {
  state::ProgressRecord& R = *room_.ClassRef;
  --R.objectCount(N);
  room_.inventory.showStackCount(N);
  int n = ++R.objectHitCount(N);
  const auto& flags = room_.table().SAMEOBJHITVALArr;
  if (n >= 1 && n < static_cast<int>(flags.size())) R.HitProcessArr.set(flags[n], 1);
  // Sockets fill in the order of placing, whatever piece number the piece had.
  if (display::Clip* socket = HIT.HIT_PARENT_CLIP->child("same" + std::to_string(n))) socket->gotoAndStop("a2");
  if (R.objectCount(N) == 0) {
    R.ObjectTakeArr.set(N, 0);
    room_.inventory.PannalSpliceFun(N);
  }
  if (n == SAME_OBJINT) {
    playOn(HIT.HIT_PARENT_CLIP);
    clearHitTarget();
  }
}

// An open close-up covers the whole play area: a target outside it (a prop of the view, another
// spot) lies unseen beneath it and takes no drop. The inspection window has its own rule above.
bool DragDrop::covered(const display::Clip& target) const {
  const Views& V = room_.views;
  if (!V.DOWNPRESSED || !V.MClip) return false;
  for (const display::Clip* c = &target; c; c = c->parent())
    if (c == V.MClip.get() || c->name() == "InWind") return false;
  return true;
}

// The item has left the panel: what its use achieves is recorded now, not at the end of the
// animation, so that no interruption (Down, an arrow, Home, the background) can lose it.
void DragDrop::playOn(const display::ClipPtr& target) {
  if (!target) return;
  if (LevelScript* L = room_.current()) L->commitUse(*target);
  target->gotoAndPlay(target->currentFrame() + 1);
}

void DragDrop::ResetCallFun() {
  PanNum = 0;
  SAMEOBJECT_FOUND = false;
  SAME_OBJINT = 0;
  SAME_OBJVALINT = 0;
  if (room_.inventory.CalledParentClip) room_.inventory.CalledParentClip->setPosition(1500, 0);
  if (PannalClip) PannalClip->show();
  DragObject = false;
  display::Clip& main = room_.host.screen();
  main.removeListener(display::EventType::EnterFrame, "ENTER_FUN");
  main.removeListener(display::EventType::Release, "UP_FUN");
}

// ---------------------------------------------------------------- the two-item socket

bool DragDrop::isSocket(const display::ClipPtr& target) const {
  const std::string& socket = room_.table().socketName;
  return target && !socket.empty() && target->name() == socket;
}

void DragDrop::EachLevelCheckFun() {
  if (SAMEOBJECT_FOUND || !room_.inventory.CalledParentClip || !PannalClip || !isSocket(HIT.HIT_PARENT_CLIP)) return;
  int id = static_cast<int>(PannalClip->var("id"));
  const auto& owners = room_.ClassRef->MHitObjArr;
  // While the socket waits, dragging either of its items points the target at that item.
  if (HIT.HIT_MOVE_CLIP && HIT.HIT_ID != 0 && HIT.HIT_ID != id) {
    for (int s = 1; s <= owners.size(); ++s)
      if (id == owners[s]) {
        HIT.HIT_ID = id;
        break;
      }
  }
  if (HIT.HIT_ID != 0) {
    for (int s = 1; s <= owners.size(); ++s)
      if (id == owners[s]) {
        PanNum = s;
        HIT.HIT_ID = id;
        break;
      }
  }
}

void DragDrop::LevelPlayCheckFun(int PanId) {
  display::ClipPtr target = HIT.HIT_PARENT_CLIP;
  state::ProgressRecord& R = *room_.ClassRef;
  bool socketItem = false;
  for (int s = 1; s <= R.MHitObjArr.size(); ++s) socketItem = socketItem || HIT.HIT_ID == R.MHitObjArr[s];
  if (PanId != 0 && HIT.HIT_MOVE_CLIP && target && socketItem && isSocket(target)) {
    R.MHitArr.set(PanId, 1);
    target->get("s" + std::to_string(PanId)).gotoAndStop(2);
    bool all = true;
    for (int s = 1; s <= R.MHitArr.size(); ++s) all = all && R.MHitArr[s] == 1;
    if (all) {
      playOn(target);
      return;
    }
    // Locked while the socket gets ready for the other item, so that no drop comes in between.
    room_.lock.DisabledFunc("socket " + target->name());
    room_.stage.timers().setTimeout(kSocketRearmMs, [this] {
      room_.lock.EnabledFunc("socket");
      LevelScript* L = room_.current();
      display::ClipPtr socket = L ? L->socketClip() : nullptr;
      if (!socket || !socket->shown()) return;  // the spot closed meanwhile
      HIT = {socket->childPtr("hitMc"), socket, kSocketWaits};
    });
    return;
  }
  if (target && !isSocket(target)) playOn(target);
}

}  // namespace game
