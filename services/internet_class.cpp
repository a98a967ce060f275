#include "services/internet_class.h"

#include "shared/run.h"
#include "display/handler.h"

namespace game {

void InternetClass::INTERNETCHECKFUN() {
  display::Clip& popUp = g.main.FrameClip->get("popUp");
  popUp.hide();
  popUp.get("okBtn").makeClickable(HANDLER(okBtnFun));
  g.services.network.change.subscribe("onNetwork_ChangeHandler", [this] {
    g.stage.run([this] { onNetwork_ChangeHandler(); });
  });
}

void InternetClass::isConnectionOn() {
  ShellFields& M = g.main;
  if (g.services.network.supported()) {
    // An empty list keeps what the last test found.
    for (auto& i : g.services.network.interfaces()) {
      hasWifi = i.active;
      if (hasWifi) break;
    }
  }
  display::Clip& popUp = M.FrameClip->get("popUp");
  if (hasWifi) {
    popUp.hide();
    // A dialog still waiting to appear must not come up over a connection that is back.
    g.stage.timers().clear(popUpTimer_);
    popUpTimer_ = 0;
    if (M.gameInterPause) M.gameInterPause = false;
    if (M.gametimeStart) {
      g.shell.banner_new();
      g.shell.soundFun_new();
    }
  } else if (M.screenLabel() == "a4") {
    M.gameInterPause = true;
    g.stage.timers().clear(popUpTimer_);
    popUpTimer_ = g.stage.timers().setTimeout(1000, [this] {
      popUpTimer_ = 0;
      g.stage.stopAllSounds();
      g.main.FrameClip->get("popUp").show();
    });
  }
}

void InternetClass::okBtnFun(display::MouseEvent&) { g.services.device.exitApp(); }

}  // namespace game
