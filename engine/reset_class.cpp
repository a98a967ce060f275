#include "engine/reset_class.h"

#include "clock/timer_class.h"
#include "levels/level_script.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

namespace {
LevelScript* current(Game& g) {
  int num = g.main.levelNum();
  return num >= 1 && num <= 4 ? &g.level(num) : nullptr;
}
}  // namespace

void ResetClass::LEVELSFun() {
  if (LevelScript* L = current(g)) {
    L->ZoomScriptFun();
    L->InitCallFun();
    L->InitInWindCallFun();
    L->BtnVisibleFun();
  }
}

void ResetClass::LEVELSBTNFun() {
  if (LevelScript* L = current(g)) L->BtnVisibleFun();
}

void ResetClass::LEVELSInitCallFun() {
  if (LevelScript* L = current(g)) {
    L->InitCallFun();
    L->InitInWindCallFun();
  }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
  if (LevelScript* L = current(g)) L->ZoomScriptFun();
}

void ResetClass::InCallFun() {
  if (LevelScript* L = current(g)) L->InitInWindCallFun();
}

void ResetClass::LevelsObjCallFun() { g.main.funloop(); }

void ResetClass::ResetVariableFun() {
  if (LevelScript* L = current(g)) L->resetPuzzles();
}

void ResetClass::ZOOMCHECKFUN() {
  int num = g.main.levelNum();
  if (num >= 1 && num <= 4) g.record(num).UpdateFun();
}

void ResetClass::SameObjectFun() {
  int num = g.main.levelNum();
  if ((num == 2 || num == 3) && g.record(num).objectCount(4) != 0) g.main.showStackCount(4);
}

void ResetClass::LEVELSSAVEFUNC() {
  LevelScript* L = current(g);
  if (!L) return;
  g.timer.TIMERSAVEFUN();
  g.record(L->num).SAVEFUN();
  L->LEVELSAVEFUN();
}

void ResetClass::LEVELSLOADFUNC() {
  LevelScript* L = current(g);
  if (!L) return;
  g.record(L->num).LOADFUN();
  L->LEVELLOADFUN();
}

void ResetClass::LEVELSCLEARFUNC() {
  LevelScript* L = current(g);
  if (!L) return;
  g.record(L->num).CLEARFUN();
  L->LEVELCLEARFUN();
}

void ResetClass::RESETFUN() {
  LevelScript* L = current(g);
  if (!L) return;
  g.timer.TIMERCLEARFUN();
  L->clock.timeCnt = 0;
  L->clock.gametimeStart = false;
  L->clock.score = 0;
  L->clock.gameStatus = false;
  L->resetBtnVisibleArray();
  g.main.FrameArr[L->num] = state::PositionRecord{};
  g.record(L->num).reset_fun();
  g.record(L->num).CLEARFUN();
  L->LEVELCLEARFUN();
}

}  // namespace game
