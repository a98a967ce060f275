// Start-up and the four screens of the main clip: loader, title, instructions, game screen.
#include <build_config.h>

#include <spdlog/spdlog.h>

#include "engine/room.h"
#include "services/ads.h"
#include "services/internet_class.h"
#include "services/sound_board.h"
#include "services/walk_class.h"
#include "shell/game.h"
#include "display/handler.h"
#include "shell/home_class.h"
#include "shell/main_class.h"

namespace game {

MainClass::MainClass(Game& g) : g(g) {}

void MainClass::construct() {
  MainMC = display::Clip::create(g.stage, &g.art.require("Main"), "main");
  MainMC->gotoAndStop(1);
  MainMC->setPosition(0, 0);
  g.room.lock.bind(MainMC.get());
}

void MainClass::init() {
  exactFit = true;
  // Subscribed on every architecture, unlike the handlers below, because onResume also restarts
  // the sound loop.
  g.services.device.stageActivate.subscribe("onResume", [this] { onResume(); });
  // Only phones save and pause when the app goes to the background.
  if (g.services.device.architecture() == "ARM") {
    g.services.device.activate.subscribe("handleActivate", [this] { handleActivate(); });
    g.services.device.deactivate.subscribe("handleDeactivate", [this] { handleDeactivate(); });
    g.services.device.keyDown.subscribe("handleKeys", [this](platform::Key k) { handleKeys(int(k)); });
  }
  // A keyboard, where there is one, works on every device.
  g.services.device.keyDown.subscribe("keyboardFun", [this](platform::Key k) { keyboardFun(int(k)); });
  g.ads.BannerAdsInit();
  g.ads.PushInit();
  g.ads.RatePromptInit();
  g.ads.VideoAdsInit();
  g.ads.preloadInterstitialAd();
  g.ads.VideoAdRequestFun();
  LevelStartFun();
}

// Screen changes are plain gotoAndStop calls on the main clip, and the hook armed here for the
// label sets the screen up: LOADERFUN_3 goes to a2, playBtnFun to a3 and nextBtnFun to a4.
void MainClass::LevelStartFun() {
  // Both names mean the same clip from here on; code such as HOMECHECKFUN looks its children up
  // through FrameClip, so this must come before any screen hook runs.
  FrameClip = MainMC;
  // The main clip stands on "a1", so the loader's hook runs once this handler is done.
  MainMC->armHook("a1", [this] { LOADERFUN(); });
  MainMC->armHook("a2", [this] { LDOORPLAYPAGE(); });
  MainMC->armHook("a3", [this] { INSTRUCTIONPAGE(); });
  MainMC->armHook("a4", [this] { LdoorFunMain(); });
}

void MainClass::LOADERFUN() {
  LOADCLIP = MainMC->getPtr("Load_Mc");
  LOADCLIP->armHook("a1", [this] { LOADERFUN_1(); });
  LOADCLIP->armHook("a2", [this] { LOADERFUN_2(); });
  LOADCLIP->armHook("a3", [this] { LOADERFUN_3(); });
}

// Starts the loader's animation, whose a2 hook disables input and whose a3 hook enables it again
// and moves on to the title.
void MainClass::LOADERFUN_1() {
  LOADCLIP->gotoAndStop("a1");
  LOADCLIP->gotoAndPlay("a2");
}

void MainClass::LOADERFUN_2() { DisabledFunc(); }

void MainClass::LOADERFUN_3() {
  EnabledFunc();
  MainMC->gotoAndStop("a2");
}

void MainClass::LDOORPLAYPAGE() {
  MainMC->get("play_btn").makeClickable(HANDLER(playBtnFun));
  MainMC->get("rateBtn").makeClickable(HANDLER(rateBtnFun));
  g.sound.armSwitch(MainMC->get("soundBtn"));
}

void MainClass::playBtnFun(display::MouseEvent&) {
  // The string names the handler armed in LDOORPLAYPAGE, so renaming that function means changing
  // it here too.
  MainMC->get("play_btn").makeUnclickable("playBtnFun");
  MainMC->gotoAndStop("a3");
}

void MainClass::rateBtnFun(display::MouseEvent&) { g.ads.showRatingsPageNow(); }

void MainClass::INSTRUCTIONPAGE() {
  MainMC->get("PrivacyClip").makeClickable(HANDLER(PrivacyBtnFun));
  MainMC->get("next_btns").makeClickable(HANDLER(nextBtnFun));
  MainMC->get("rateBtn").makeClickable(HANDLER(rateBtnFun));
}

void MainClass::PrivacyBtnFun(display::MouseEvent&) { g.services.browser.openUrl(config::kPrivacyUrl, "_blank"); }

void MainClass::nextBtnFun(display::MouseEvent&) {
  gametimeStart = true;
  // Saved places are read before a4 is shown. With an empty store GAME_LOADED is false, and a
  // level whose CurFrame is 0 then gets an unclickable load button in SELECTIONCLIP_1.
  if (g.room.FrameArr.store().holdsData())
    MainLoadFun();
  else
    GAME_LOADED = false;
  MainMC->get("next_btns").makeUnclickable("nextBtnFun");
  MainMC->gotoAndStop("a4");
}

void MainClass::LdoorFunMain() {
  MainMC->gotoAndStop("a4");
  g.internet.INTERNETCHECKFUN();
  g.internet.isConnectionOn();
  g.walk.WALKCHECKFUN();
  g.home.HOMECHECKFUN();
  LOADPANCLIP = MainMC->getPtr("Loadpan_mc");
  SELECTIONCLIP = MainMC->getPtr("SelectionMc");
  LOADPANCLIP->gotoAndStop("a1");
  MainMC->get("PalImg").gotoAndStop("empty");
  // Parked on "empty" rather than "a1", so that SELECTIONCLIP_1 waits until LevelSelectFun has
  // chosen a level and read its position.
  SELECTIONCLIP->gotoAndStop("empty");
  MainMC->get("FinPage").gotoAndStop("empty");
  MainMC->get("nMc").gotoAndStop("a1");
  // The position fields are a diagnostic display: filled always, shown only when tracing.
  for (const char* f : {"f1", "f2", "f3", "f4"}) MainMC->get(f).setVisible(spdlog::should_log(spdlog::level::debug));
  LOADPANCLIP->armHook("a1", [this] { LOADPANCLIP_1(); });
  // LevelSelectFun plays the panel from a2: this hook holds the input lock, a3 releases it and a4
  // returns the panel to a1. Without the a3 hook the hold would stay.
  LOADPANCLIP->armHook("a2", [this] { LOADPANCLIP_2(); });
  LOADPANCLIP->armHook("a3", [this] { LOADPANCLIP_3(); });
  LOADPANCLIP->armHook("a4", [this] { LOADPANCLIP_4(); });
  SELECTIONCLIP->armHook("a1", [this] { SELECTIONCLIP_1(); });
  SELECTIONCLIP->armHook("a2", [this] { SELECTIONCLIP_2(); });
  MainMC->get("pannals").gotoAndStop("empty");
  MainMC->get("called").gotoAndStop("empty");
  // The carousel's frame has to be set first, since LevelSelectClipFun uses the current frame to
  // pick which level button to arm.
  MainMC->get("LevelSelectMc").gotoAndStop("a1");
  LevelSelectClipFun();
  LevelsArrFun();
  AdsFun();
}

}  // namespace game
