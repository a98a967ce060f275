/*
 * Decides what a press on a panel item means: inspect opens a page and returns true, or returns
 * false so that DragDrop starts a drag. An item's index in INWINDArr is also the frame of its page
 * in InWind.
 */
#include "engine/in_wind.h"

#include "engine/level_script.h"
#include "engine/room.h"

namespace game {

bool InspectionWindow::open() const {
  LevelScript* L = room_.current();
  return L && L->LevelMC && L->LevelMC->get("InWind").currentLabel() != "empty";
}

bool InspectionWindow::inspect(int id) {
  LevelScript* L = room_.current();
  if (!L || !L->LevelMC) return false;
  const auto& pages = room_.table().INWINDArr;
  int j = 0;
  for (size_t i = 1; i < pages.size() && !j; ++i)
    if (pages[i] == id) j = static_cast<int>(i);
  display::Clip& InWind = L->LevelMC->get("InWind");
  if (j == 0 || InWind.currentLabel() != "empty") return false;
  // Saved before InCallFun sets the page up, and only when a target waits.
  if (room_.drag.HIT.set()) TEMP = room_.drag.HIT;
  INWIND_INT = id;
  room_.stage.cue("page-open");
  InWind.gotoAndStop(j);
  room_.reset.InCallFun();
  L->LevelMC->get("CloseBtn").show();
  return true;
}

void InspectionWindow::CloseBtnFun(display::MouseEvent&) {
  room_.stage.cue("page-close");
  // With nothing saved, the drag's current target stays.
  if (TEMP.set()) room_.drag.HIT = TEMP;
  TEMP.clear();
  INWIND_INT = 0;
  if (LevelScript* L = room_.current(); L && L->LevelMC) {
    L->LevelMC->get("InWind").gotoAndStop("empty");
    L->LevelMC->get("CloseBtn").hide();
  }
  room_.drag.PannalClip = nullptr;
}

void InspectionWindow::forgetInspection() {
  INWIND_INT = 0;
  TEMP.clear();
}

}  // namespace game
