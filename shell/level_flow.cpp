// Play, Continue, the Home button, finishing a level and playing it again.
#include "clock/timer_class.h"
#include "engine/room.h"
#include "engine/level_script.h"
#include "shell/game.h"
#include "display/handler.h"
#include "shell/main_class.h"
#include "state/store_database.h"

namespace game {

void MainClass::SelectplayBtnFun(display::MouseEvent&) {
  TimerClass& T = g.timer;
  T.TIMERLOADFUN();
  T.TIMERVALCHECKFUN();
  takeLevelOff();  // and on again below: the room's loop goes on
  {
    state::SavePoint savePoint(g.db);
    g.reset.RESETFUN();
    g.reset.LEVELSCLEARFUNC();
    g.room.FrameArr.clear();
    // Keep the other levels' places on the device while this one starts afresh.
    saveFrameArrAsIs();
  }
  Views& V = g.room.views;
  V.readPosition();
  enterLevel();
  V.DOWNPARENT_CLIP = nullptr;
  V.DOWNPARENT_PRESSED = false;
  GAME_LOADED = true;
  T.TIMERSTARTFUN();
  T.TIMERLOADFUN();
  T.TIMERCLEARFUN();
  T.TIMERVALCHECKFUN();
  T.TIMERCHECKFUN();
  SELECTIONCLIP->get("play_btn").makeUnclickable("SelectplayBtnFun");
  FrameClip->get("PalImg").gotoAndStop("empty");
  SELECTIONCLIP->gotoAndStop("a2");
  V.CurFrame = currentLevelClip->currentFrame();
  V.position().CurFrame = V.CurFrame;
}

void MainClass::SelectloadbtnFun(display::MouseEvent&) {
  TimerClass& T = g.timer;
  Views& V = g.room.views;
  if (LevelClip) V.readPosition();
  T.TIMERLOADFUN();
  T.TIMERVALCHECKFUN();
  T.TIMERLOADFUN();
  SELECTIONCLIP->get("loadbtn").makeUnclickable("SelectloadbtnFun");
  SELECTIONCLIP->gotoAndStop("a2");
  T.TIMERCLEARFUN();
  T.TIMERCHECKFUN();
  FrameClip->get("PalImg").gotoAndStop("empty");
  // The level clip already stands where the level's entry put it when the level was chosen, or
  // where the level's own rows took it since: a step resumed from the save that ends in a jump to
  // another view (the jump leaves the record on the old view). Going back to the record's view
  // would undo that jump.
  g.reset.ZOOMSCRIPTCALLFUN();
  g.reset.SameObjectFun();
  funloop();
  g.reset.LEVELSFun();
}

// Nothing is saved or left yet; the dialog's answer decides that. The selection panel, the in-game
// bar and the finish page share this handler.
void MainClass::SelecthmbtnFun(display::MouseEvent&) {
  g.timer.TIMERCLEARFUN();
  FrameClip->get("HomeMc").show();
}

void MainClass::FinLevelFun() {
  GAME_LOADED = false;
  g.timer.TIMERCLEARFUN();
  g.stage.cue("finish");
  FrameClip->get("FinPage").get("total_txt").setText(std::to_string(g.timer.Tscore));
  g.room.views.clearPlace();
  {
    state::SavePoint savePoint(g.db);
    g.reset.RESETFUN();
    g.timer.TIMERSTARTFUN();
    g.room.FrameArr.clear();
    g.reset.LEVELSCLEARFUNC();
    MainSaveFun();
    g.reset.LEVELSSAVEFUNC();
  }
  display::Clip& fin = FrameClip->get("FinPage");
  fin.get("rateBtn").makeClickable(HANDLER(FinpagerateBtnFun));
  fin.get("again_btn").makeClickable(HANDLER(playagainBtnFun));
  fin.get("hm_btn").makeClickable(HANDLER(SelecthmbtnFun));
}

void MainClass::playagainBtnFun(display::MouseEvent&) {
  GAME_LOADED = false;
  g.room.views.clearPlace();
  g.room.FrameArr.clear();
  display::Clip& fin = FrameClip->get("FinPage");
  fin.get("again_btn").makeUnclickable("playagainBtnFun");
  fin.gotoAndStop("empty");
  {
    state::SavePoint savePoint(g.db);
    g.reset.RESETFUN();
    g.reset.LEVELSCLEARFUNC();
    MainSaveFun();
    g.reset.LEVELSSAVEFUNC();
  }
  SELECTIONCLIP->gotoAndStop("a1");
  FrameClip->get("PalImg").gotoAndStop("a" + std::to_string(levelNum()));
}

// ---- positions ----

void MainClass::MainSaveFun() {
  // Before any level has been chosen there is no position to write, so the stored places stay
  // untouched.
  if (!LevelClip) return;
  Views& V = g.room.views;
  // On the finish page the frame comes from the clip itself, replacing whatever clearPlace() or a
  // reset left in the view.
  if (finishShowing() && currentLevelClip) V.CurFrame = currentLevelClip->currentFrame();
  V.writePosition();
  showPositionFields();
  g.room.FrameArr.save();
}

void MainClass::MainLoadFun() { g.room.FrameArr.load(); }

// Skips writePosition(), so the view's current place is not put into the array before it is saved.
void MainClass::saveFrameArrAsIs() { g.room.FrameArr.save(); }

}  // namespace game
