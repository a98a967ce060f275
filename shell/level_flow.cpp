// Play, Continue, the Home button, finishing a level and playing it again.
#include "clock/timer_class.h"
#include "engine/reset_class.h"
#include "levels/level_script.h"
#include "shell/game.h"
#include "shell/handler.h"
#include "shell/main_class.h"

namespace game {

void MainClass::SelectplayBtnFun(display::MouseEvent&) {
  TimerClass& T = g.timer;
  T.TIMERLOADFUN();
  T.TIMERVALCHECKFUN();
  removeLevel();
  g.reset.RESETFUN();
  g.reset.LEVELSCLEARFUNC();
  FrameArr.clear();
  // Keep the other levels' places on the device while this one starts afresh.
  saveFrameArrAsIs();
  readPosition();
  enterLevel();
  DOWNPARENT_CLIP = nullptr;
  DOWNPARENT_PRESSED = false;
  GAME_LOADED = true;
  T.TIMERSTARTFUN();
  T.TIMERLOADFUN();
  T.TIMERCLEARFUN();
  T.TIMERVALCHECKFUN();
  T.TIMERCHECKFUN();
  SELECTIONCLIP->get("play_btn").makeUnclickable("SelectplayBtnFun");
  FrameClip->get("PalImg").gotoAndStop("empty");
  SELECTIONCLIP->gotoAndStop("a2");
  CurFrame = currentLevelClip->currentFrame();
  position().CurFrame = CurFrame;
}

void MainClass::SelectloadbtnFun(display::MouseEvent&) {
  TimerClass& T = g.timer;
  if (LevelClip) readPosition();
  T.TIMERLOADFUN();
  T.TIMERVALCHECKFUN();
  T.TIMERLOADFUN();
  SELECTIONCLIP->get("loadbtn").makeUnclickable("SelectloadbtnFun");
  SELECTIONCLIP->gotoAndStop("a2");
  T.TIMERCLEARFUN();
  T.TIMERCHECKFUN();
  FrameClip->get("PalImg").gotoAndStop("empty");
  currentLevelClip->gotoAndStop(CurFrame);
  g.reset.ZOOMSCRIPTCALLFUN();
  g.reset.SameObjectFun();
  funloop();
  g.reset.LEVELSFun();
}

void MainClass::SelecthmbtnFun(display::MouseEvent&) {
  g.timer.TIMERCLEARFUN();
  FrameClip->get("HomeMc").show();
}

void MainClass::FinLevelFun() {
  GAME_LOADED = false;
  g.timer.TIMERCLEARFUN();
  FrameClip->get("FinPage").get("total_txt").setText(std::to_string(g.timer.Tscore));
  TopCount = 0;
  DOWNPRESSED = false;
  IdNum = 0;
  CurFrame = 0;
  writePosition();
  g.reset.RESETFUN();
  g.timer.TIMERSTARTFUN();
  FrameArr.clear();
  g.reset.LEVELSCLEARFUNC();
  MainSaveFun();
  g.reset.LEVELSSAVEFUNC();
  display::Clip& fin = FrameClip->get("FinPage");
  fin.get("rateBtn").makeClickable(HANDLER(FinpagerateBtnFun));
  fin.get("again_btn").makeClickable(HANDLER(playagainBtnFun));
  fin.get("hm_btn").makeClickable(HANDLER(SelecthmbtnFun));
}

void MainClass::playagainBtnFun(display::MouseEvent&) {
  GAME_LOADED = false;
  TopCount = 0;
  DOWNPRESSED = false;
  IdNum = 0;
  CurFrame = 0;
  writePosition();
  FrameArr.clear();
  display::Clip& fin = FrameClip->get("FinPage");
  fin.get("again_btn").makeUnclickable("playagainBtnFun");
  fin.gotoAndStop("empty");
  g.reset.RESETFUN();
  g.reset.LEVELSCLEARFUNC();
  MainSaveFun();
  g.reset.LEVELSSAVEFUNC();
  SELECTIONCLIP->gotoAndStop("a1");
  FrameClip->get("PalImg").gotoAndStop("a" + std::to_string(levelNum()));
}

// ---- positions ----

void MainClass::readPosition() {
  const state::PositionRecord& p = position();
  CurFrame = p.CurFrame;
  IdNum = p.IdNum;
  TopCount = p.TopCount;
  DOWNPRESSED = p.DOWNPRESSED;
}

void MainClass::writePosition() { position() = state::PositionRecord{CurFrame, IdNum, TopCount, DOWNPRESSED}; }

state::PositionRecord& MainClass::position() {
  // Before any level was chosen the working fields stand for no level at all.
  static state::PositionRecord none;
  int num = levelNum();
  if (num < 1 || num > state::PositionRecords::kLevels) return none = {};
  return FrameArr[num];
}

bool MainClass::finishShowing() const { return FrameClip && FrameClip->get("FinPage").currentLabel() != "empty"; }

void MainClass::MainSaveFun() {
  if (!LevelClip) return;
  if (finishShowing() && currentLevelClip) CurFrame = currentLevelClip->currentFrame();
  writePosition();
  showPositionFields();
  FrameArr.save();
}

void MainClass::MainLoadFun() { FrameArr.load(); }

void MainClass::saveFrameArrAsIs() { FrameArr.save(); }

}  // namespace game
