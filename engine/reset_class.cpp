/*
 * Passes calls on to the chosen level's script, its progress record, the inventory or drag and
 * drop. The routines that need a level ask room_.current() first and do nothing while it is null.
 * Saving, loading and clearing handle the record first and the level script second. A full reset
 * also puts back the clock, the arrows and the level's place.
 */
#include "engine/reset_class.h"

#include "engine/level_script.h"
#include "engine/room.h"

namespace game {

void ResetClass::LEVELSFun() {
  if (LevelScript* L = room_.current()) {
    L->ZoomScriptFun();
    L->InitCallFun();
    L->InitInWindCallFun();
    L->BtnVisibleFun();
  }
}

void ResetClass::LEVELSBTNFun() {
  if (LevelScript* L = room_.current()) L->BtnVisibleFun();
}

void ResetClass::LEVELSInitCallFun() {
  if (LevelScript* L = room_.current()) {
    L->InitCallFun();
    L->InitInWindCallFun();
  }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
  if (LevelScript* L = room_.current()) L->ZoomScriptFun();
}

void ResetClass::InCallFun() {
  if (LevelScript* L = room_.current()) L->InitInWindCallFun();
}

void ResetClass::LevelsObjCallFun() { room_.inventory.funloop(); }

void ResetClass::ResetVariableFun() {
  if (LevelScript* L = room_.current()) L->resetPuzzles();
}

void ResetClass::ZOOMCHECKFUN() {
  if (room_.current()) room_.record(room_.num).UpdateFun();
}

void ResetClass::SameObjectFun() {
  if (!room_.current()) return;
  // The level's stackable item, if it has one, shows its pieces in hand.
  const auto& items = room_.table().SAMEOBJArr;
  // Starts at 1 because index 0 is a placeholder. A level without a stackable item has an empty
  // list, so the loop does not run.
  for (size_t i = 1; i < items.size(); ++i)
    if (room_.record(room_.num).objectCount(items[i]) != 0) room_.inventory.showStackCount(items[i]);
}

void ResetClass::EachLevelCheckFun() { room_.drag.EachLevelCheckFun(); }

void ResetClass::LevelPlayCheckFun(int PanId) { room_.drag.LevelPlayCheckFun(PanId); }

void ResetClass::LEVELSSAVEFUNC() {
  LevelScript* L = room_.current();
  if (!L) return;
  // The running clock goes into the level's clock fields first, so that the saves below find the
  // current time there.
  room_.host.saveClock();
  room_.record(L->num).SAVEFUN();
  L->LEVELSAVEFUN();
}

void ResetClass::LEVELSLOADFUNC() {
  LevelScript* L = room_.current();
  if (!L) return;
  room_.record(L->num).LOADFUN();
  L->LEVELLOADFUN();
}

void ResetClass::LEVELSCLEARFUNC() {
  LevelScript* L = room_.current();
  if (!L) return;
  room_.record(L->num).CLEARFUN();
  L->LEVELCLEARFUN();
}

void ResetClass::RESETFUN() {
  LevelScript* L = room_.current();
  if (!L) return;
  // The timers stop first, or they would go on running over the zeroed clock.
  room_.host.stopClock();
  L->clock.timeCnt = 0;
  L->clock.gametimeStart = false;
  L->clock.score = 0;
  L->clock.gameStatus = false;
  L->resetBtnVisibleArray();
  // Replaces this level's entry alone; the other levels keep their places in the shared FrameArr.
  room_.FrameArr[L->num] = state::PositionRecord{};
  room_.record(L->num).reset_fun();
  room_.record(L->num).CLEARFUN();
  L->LEVELCLEARFUN();
}

}  // namespace game
