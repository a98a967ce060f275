// Pressing an item in the panel: inspect it, or drag it and drop it on the place that wants it.
#include <algorithm>

#include "engine/level_tables.h"
#include "engine/reset_class.h"
#include "shell/game.h"
#include "shell/handler.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

namespace {
// Index 0 of a table row is a placeholder, so the search starts at 1 and a result of 0 means "not
// in the row": in {0, 4}, item 4 gives 1.
int indexIn(const std::vector<int>& row, int v) {
  for (size_t i = 1; i < row.size(); ++i)
    if (row[i] == v) return static_cast<int>(i);
  return 0;
}
}  // namespace

void MainClass::PannalsDownFun(display::MouseEvent& e) {
  PannalClip = e.currentTarget->self();
  int id = static_cast<int>(PannalClip->var("id"));
  display::Clip& InWind = currentLevelClip->get("InWind");
  int j = indexIn(tables::INWINDArr(levelNum()), id);
  // With a page already open the press falls through to a drag, so an item that has its own page
  // can still be dropped on the open one.
  if (j > 0 && InWind.currentLabel() == "empty") {
    // The waiting target is set aside before the page is set up; CloseBtnFun puts it back.
    if (HIT_MOVE_CLIP) {
      TEMP_HIT_MOVE_CLIP = HIT_MOVE_CLIP;
      TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
      TEMP_HIT_ID = HIT_ID;
    }
    INWIND_INT = id;
    // The table index doubles as the page's frame: item 22 is entry 3 in level 1, so frame 3
    // shows.
    InWind.gotoAndStop(j);
    g.reset.InCallFun();
    currentLevelClip->get("CloseBtn").show();
    return;
  }
  CalledParentClip->setPosition(g.stage.mouse().x, g.stage.mouse().y);
  CalledClip->gotoAndStop(id);
  DragObject = true;
  MainMC->addListener(display::EventType::EnterFrame, HANDLER(ENTER_FUN));
  MainMC->addListener(display::EventType::Release, HANDLER(UP_FUN));
}

void MainClass::ENTER_FUN(display::MouseEvent&) {
  if (!DragObject || !PannalClip) return;
  display::Point m = g.stage.mouse();
  // Each frame covers 80% of the remaining distance: from 100 towards 200 the clip goes to 180,
  // then to 196.
  CalledParentClip->setPosition(CalledParentClip->x() + (m.x - CalledParentClip->x()) * 0.8,
                                CalledParentClip->y() + (m.y - CalledParentClip->y()) * 0.8);
  int id = static_cast<int>(PannalClip->var("id"));
  int num = levelNum();
  if (int i = indexIn(tables::SAMEOBJArr(num), id)) {
    SAME_OBJINT = tables::SAMEOBJHITArr(num)[i];
    SAME_OBJVALINT = num;
    SAMEOBJECT_FOUND = true;
  }
  // The slot stays while pieces remain in hand after this one.
  bool piecesRemain = SAMEOBJECT_FOUND && ClassRef->objectCount(id) > 1;
  if (!piecesRemain) PannalClip->hide();
  double x = CalledParentClip->x(), y = CalledParentClip->y();
  // The eased position of the clip counts here, not the pointer. Leaving the 800 by 480 area
  // cancels the drag without a drop test.
  if (x > 800 || x < 0 || y > 480 || y < 0) {
    DragObject = false;
    ResetCallFun();
  }
}

void MainClass::UP_FUN(display::MouseEvent&) {
  g.reset.EachLevelCheckFun();
  int id = PannalClip ? static_cast<int>(PannalClip->var("id")) : 0;
  bool hits = CalledParentClip && HIT_MOVE_CLIP && PannalClip && HIT_PARENT_CLIP && HIT_ID != 0 && HIT_ID == id &&
              CalledParentClip->hitTestObject(*HIT_MOVE_CLIP);
  if (hits) {
    bool insideWindow = HIT_PARENT_CLIP->parent() && HIT_PARENT_CLIP->parent()->name() == "InWind";
    bool windowOpen = currentLevelClip->get("InWind").currentLabel() != "empty";
    int num = levelNum();
    // An open page blocks drops on the room behind it; a target inside InWind is accepted.
    if (!SAMEOBJECT_FOUND && ((!insideWindow && !windowOpen) || insideWindow)) {
      g.reset.LevelPlayCheckFun(PanNum);
      PannalSpliceFun(id);
      clearHitTarget();
    } else if (SAMEOBJECT_FOUND && ((!insideWindow && !windowOpen && num != 2) ||
                                    (insideWindow && windowOpen && num == 2))) {
      // Stackable pieces go into the open page in level 2 and into the room, with no page open,
      // elsewhere.
      placePiece(id);
    }
  }
  // Hit or miss, the drag ends here, so a refused item's slot shows again.
  ResetCallFun();
}

void MainClass::placePiece(int N) {
  state::ProgressRecord& R = *ClassRef;
  --R.objectCount(N);
  showStackCount(N);
  int n = ++R.objectHitCount(N);
  const auto& flags = tables::SAMEOBJHITVALArr(SAME_OBJVALINT);
  // The n-th placed piece sets the n-th flag: in level 2 the second one sets entry 33 of
  // HitProcessArr.
  if (n >= 1 && n < static_cast<int>(flags.size())) R.HitProcessArr.set(flags[n], 1);
  // Sockets fill in the order of placing, whatever piece number the piece had.
  if (display::Clip* socket = HIT_PARENT_CLIP->child("same" + std::to_string(n))) socket->gotoAndStop("a2");
  if (R.objectCount(N) == 0) {
    // Pickup lists an item only while this flag is 0, so clearing it lets a later piece bring the
    // slot back.
    R.ObjectTakeArr.set(N, 0);
    PannalSpliceFun(N);
  }
  // SAME_OBJINT is the number of pieces the target needs, 4 in levels 2 and 3. Until then the
  // target keeps waiting.
  if (n == SAME_OBJINT) {
    HIT_PARENT_CLIP->gotoAndPlay(HIT_PARENT_CLIP->currentFrame() + 1);
    clearHitTarget();
  }
}

void MainClass::ResetCallFun() {
  PanNum = 0;
  SAMEOBJECT_FOUND = false;
  SAME_OBJINT = 0;
  SAME_OBJVALINT = 0;
  if (CalledParentClip) CalledParentClip->setPosition(1500, 0);
  if (PannalClip) PannalClip->show();
  DragObject = false;
  MainMC->removeListener(display::EventType::EnterFrame, "ENTER_FUN");
  MainMC->removeListener(display::EventType::Release, "UP_FUN");
}

void MainClass::CloseBtnFun(display::MouseEvent&) {
  // With nothing set aside, the current target stays as it is.
  if (TEMP_HIT_MOVE_CLIP) {
    HIT_MOVE_CLIP = TEMP_HIT_MOVE_CLIP;
    HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
    HIT_ID = TEMP_HIT_ID;
  }
  TEMP_HIT_MOVE_CLIP = TEMP_HIT_PARENT_CLIP = nullptr;
  TEMP_HIT_ID = 0;
  INWIND_INT = 0;
  currentLevelClip->get("InWind").gotoAndStop("empty");
  currentLevelClip->get("CloseBtn").hide();
  PannalClip = nullptr;
}

// Unlike CloseBtnFun, this drops the saved target without restoring it.
void MainClass::forgetInspection() {
  INWIND_INT = 0;
  TEMP_HIT_MOVE_CLIP = TEMP_HIT_PARENT_CLIP = nullptr;
  TEMP_HIT_ID = 0;
}

}  // namespace game
