/*
 * Leaves or resumes a level as the player answers the home dialog. HOMECHECKFUN hides the dialog
 * and arms its two buttons, which lead to HomeYesFunc or HomeNoFunc. HomeYesFunc saves first and
 * then takes the level off; LevelSelectFun also calls it directly when a level is still loaded.
 */
#include "shell/home_class.h"

#include "clock/timer_class.h"
#include "engine/room.h"
#include "engine/level_script.h"
#include "shell/game.h"
#include "display/handler.h"
#include "shell/main_class.h"
#include "state/store_database.h"

namespace game {

void HomeClass::HOMECHECKFUN() {
  display::Clip& dialog = g.main.FrameClip->get("HomeMc");
  dialog.hide();
  dialog.get("hmeYesBtn").makeClickable(HANDLER(HomeYes_Fun));
  dialog.get("hmeNoBtn").makeClickable(HANDLER(HomeNo_Fun));
}

// SelecthmbtnFun calls TIMERCLEARFUN before it shows the dialog, so staying needs TIMERCHECKFUN as
// well as the hiding.
void HomeClass::HomeNoFunc() {
  g.main.FrameClip->get("HomeMc").hide();
  g.timer.TIMERCHECKFUN();
}

void HomeClass::HomeYesFunc() {
  MainClass& M = g.main;
  display::Clip& screen = *M.FrameClip;
  if (M.finishShowing()) {
    M.GAME_LOADED = false;
    g.room.views.clearPlace();
  }
  g.timer.TIMERRESETFUN();
  screen.get("pannals").gotoAndStop("empty");
  screen.get("called").gotoAndStop("empty");
  screen.get("FinPage").gotoAndStop("empty");
  g.timer.TIMERCLEARFUN();
  {
    state::SavePoint savePoint(g.db);
    g.reset.LEVELSSAVEFUNC();
    M.Hint_clicked = M.yes_Clicked = M.no_Clicked = M.screenDismiss = false;
    screen.get("HomeMc").hide();
    // Left from the in-game bar or the finish page, not from the selection panel.
    if (screen.get("PalImg").currentLabel() == "empty" && screen.get("FinPage").currentLabel() == "empty") {
      M.MainSaveFun();
      g.reset.LEVELSSAVEFUNC();
    }
  }
  // removeLevel works through currentLevelClip and currentClassClip, so it has to run before both
  // are set to null below.
  M.removeLevel();
  screen.get("PalImg").gotoAndStop("empty");
  M.SELECTIONCLIP->gotoAndStop("empty");
  M.GAME_LOADED = false;
  M.currentLevelClip = nullptr;
  M.currentClassClip = nullptr;
  g.timer.TgametimeStart = false;
}

}  // namespace game
