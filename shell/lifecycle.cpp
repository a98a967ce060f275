// Going to the background and coming back, the back key, and closing the window.
#include "clock/timer_class.h"
#include "engine/room.h"
#include "services/sound_board.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/store_database.h"

namespace game {

namespace {
// The break animation's running part, where going to the background freezes it.
constexpr int kBreakFirst = 2, kBreakLast = 88;
}  // namespace

void MainClass::handleActivate() { g.services.device.keepAwake(); }

void MainClass::handleDeactivate() {
  bool gameScreen = screenLabel() == "a4";
  if (gameScreen) {
    display::Clip& nMc = FrameClip->get("nMc");
    if (nMc.currentLabel() == "a2" && ADS_SUBCLIP) {
      int f = ADS_SUBCLIP->currentFrame();
      if (f >= kBreakFirst && f <= kBreakLast) {
        adStatus = true;
        ADS_SUBCLIP->stop();
      }
    }
    timedeactive = true;
  }
  if (currentLevelClip && gameScreen) {
    state::SavePoint savePoint(g.db);
    if (finishShowing()) {
      g.reset.RESETFUN();
      g.timer.TIMERSTARTFUN();
      g.room.FrameArr.clear();
      // Keep the other levels' places on the device while the app sits in the background.
      saveFrameArrAsIs();
      g.reset.LEVELSCLEARFUNC();
    } else {
      MainSaveFun();
      g.reset.LEVELSSAVEFUNC();
    }
  }
}

// After "stop all sounds" (or a pause) the loop of what is shown comes back.
void MainClass::soundFun_new() { g.sound.restart(); }

void MainClass::handleKeys(int key) {
  // The back key is not consumed; subscribing again changes nothing.
  if (key == int(platform::Key::Back))
    g.services.device.deactivate.subscribe("handleDeactivate", [this] { handleDeactivate(); });
}

void MainClass::onResume() {
  timedeactive = false;
  soundFun_new();
  if (screenLabel() == "a4" && FrameClip->get("nMc").currentLabel() == "a2" && adStatus) {
    adStatus = false;
    if (ADS_SUBCLIP) ADS_SUBCLIP->play();
  }
}

// Closing the window on a desktop would otherwise lose everything since the last Home.
void MainClass::quitRequested() {
  if (screenLabel() == "a4" && currentLevelClip && !finishShowing()) {
    state::SavePoint savePoint(g.db);
    MainSaveFun();
    g.reset.LEVELSSAVEFUNC();
  }
}

}  // namespace game
