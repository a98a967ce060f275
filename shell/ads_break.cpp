// The advertising break: the clip nMc and its animation ins, started by the countdown.
#include "services/ads.h"
#include "services/sound_board.h"
#include "shell/game.h"
#include "shell/main_class.h"

namespace game {

void MainClass::AdsFun() {
  ADSCLIP = FrameClip->getPtr("nMc");
  ADSCLIP->armHook("a1", [this] { ADSCLIP_1(); });
  ADSCLIP->armHook("a2", [this] { ADSCLIP_2(); });
}

void MainClass::ADSCLIP_1() {
  ADSCLIP->gotoAndStop("a1");
  g.sound.refresh();  // the break is over
}

void MainClass::ADSCLIP_2() {
  ADSCLIP->gotoAndStop("a2");
  ADS_SUBCLIP = ADSCLIP->getPtr("ins");  // a new one each time the break starts
  ADS_SUBCLIP->armHook("a1", [this] { ADS_SUBCLIP_1(); });
  ADS_SUBCLIP->armHook("a2", [this] { ADS_SUBCLIP_2(); });
  ADS_SUBCLIP->armHook("a3", [this] { ADS_SUBCLIP_3(); });
  ADS_SUBCLIP->armHook("a4", [this] { ADS_SUBCLIP_4(); });
  g.sound.refresh();  // silent while the break runs
}

void MainClass::ADS_SUBCLIP_1() { ADS_SUBCLIP->gotoAndStop("a1"); }

void MainClass::ADS_SUBCLIP_2() { DisabledFunc(); }

void MainClass::ADS_SUBCLIP_3() { g.ads.VideoAdBreakFun(); }

void MainClass::ADS_SUBCLIP_4() {
  EnabledFunc();
  ADS_SUBCLIP->gotoAndStop("a4");
  ADSCLIP->gotoAndStop("a1");
}

void MainClass::banner_new() {
  if (gametimeStart) g.ads.showSmartBanner();
}

}  // namespace game
