// The level-select carousel, choosing a level, the load panel and the selection panel.
#include "clock/timer_class.h"
#include "engine/room.h"
#include "engine/level_script.h"
#include "services/ads.h"
#include "services/sound_board.h"
#include "shell/game.h"
#include "display/handler.h"
#include "shell/home_class.h"
#include "shell/main_class.h"

namespace game {

void MainClass::LevelSelectClipFun() {
  display::Clip& carousel = FrameClip->get("LevelSelectMc");
  int k = ItemClipArr[carousel.currentFrame()];
  display::Clip& button = carousel.get("l" + std::to_string(k));
  button.tabEnabled = false;
  button.makeClickable(HANDLER(LevelSelectFun));
  button.setVar("num", k);
}

void MainClass::LevelsArrFun() {
  display::Clip& carousel = FrameClip->get("LevelSelectMc");
  carousel.get("LArr").makeClickable(HANDLER(LArrFun));
  carousel.get("RArr").makeClickable(HANDLER(RArrFun));
}

// The carousel does not wrap: the first and last frames stay where they are.
void MainClass::LArrFun(display::MouseEvent&) {
  display::Clip& carousel = FrameClip->get("LevelSelectMc");
  carousel.gotoAndStop(std::max(1, carousel.currentFrame() - 1));
  LevelSelectClipFun();
  LevelsArrFun();
}

void MainClass::RArrFun(display::MouseEvent&) {
  display::Clip& carousel = FrameClip->get("LevelSelectMc");
  carousel.gotoAndStop(std::min(carousel.totalFrames(), carousel.currentFrame() + 1));
  LevelSelectClipFun();
  LevelsArrFun();
}

void MainClass::createLevel() {
  int num = levelNum();
  currentLevelClip = display::Clip::create(g.stage, &g.art.require(LevelArtArr[num]), LevelArtArr[num]);
  currentClassClip = &g.level(num);
  currentClassClip->create(currentLevelClip);
  g.room.choose(num);
}

void MainClass::enterLevel() {
  // A room left on the stage under a new one would keep its handlers on a level that is gone.
  takeLevelOff();
  createLevel();
  FrameClip->get("MCClip").addChild(currentLevelClip);
  currentClassClip->addedToDisplay();
  coverCarousel(true);
  g.sound.refresh();
}

void MainClass::removeLevel() {
  takeLevelOff();
  g.sound.refresh();
}

void MainClass::takeLevelOff() {
  if (currentLevelClip) FrameClip->get("MCClip").removeChild(currentLevelClip.get());
  if (currentClassClip) currentClassClip->removed();
  coverCarousel(false);
}

// The carousel lies under a loaded level all the time; a tap on the room's scenery must not
// reach it and choose the level again.
void MainClass::coverCarousel(bool covered) {
  display::Clip& carousel = FrameClip->get("LevelSelectMc");
  carousel.mouseEnabled = carousel.mouseChildren = !covered;
}

void MainClass::LevelSelectFun(display::MouseEvent& e) {
  // Choosing while a level is loaded would read the stores over what is in memory: the level
  // is left the way Home leaves it first, saved.
  if (currentLevelClip) g.home.HomeYesFunc();
  LevelClip = e.currentTarget->self();
  Views& V = g.room.views;
  g.room.choose(levelNum());
  V.readPosition();
  enterLevel();
  V.DOWNPARENT_CLIP = nullptr;
  V.DOWNPARENT_PRESSED = false;
  g.timer.TIMERVALCHECKFUN();
  LOADPANCLIP->gotoAndPlay("a2");
  FrameClip->get("PalImg").gotoAndStop("a" + std::to_string(levelNum()));
  SELECTIONCLIP->gotoAndStop("a1");
}

void MainClass::LOADPANCLIP_1() { LOADPANCLIP->gotoAndStop("a1"); }

// The panel's animation holds input off on top of whatever the level does meanwhile (a view
// hook that unlocks, a reopened spot's own lock), and its end leaves the level's lock alone.
void MainClass::LOADPANCLIP_2() {
  g.room.lock.hold("the load panel");
  showPositionFields();
}

void MainClass::LOADPANCLIP_3() {
  g.room.lock.release("the load panel");
  g.ads.showPendingInterstitial();
}

void MainClass::LOADPANCLIP_4() { LOADPANCLIP->gotoAndStop("a1"); }

void MainClass::showPositionFields() {
  const state::PositionRecord& p = g.room.views.position();
  FrameClip->get("f1").setText(std::to_string(p.CurFrame));
  FrameClip->get("f2").setText(std::to_string(p.IdNum));
  FrameClip->get("f3").setText(std::to_string(p.TopCount));
  FrameClip->get("f4").setText(p.DOWNPRESSED ? "true" : "false");
}

void MainClass::SELECTIONCLIP_1() {
  g.reset.LEVELSLOADFUNC();
  g.timer.TIMERVALCHECKFUN();
  SELECTIONCLIP->get("rateBtn").makeClickable(HANDLER(SelectionrateBtnFun));
  SELECTIONCLIP->get("play_btn").makeClickable(HANDLER(SelectplayBtnFun));
  display::Clip& loadbtn = SELECTIONCLIP->get("loadbtn");
  if (g.room.views.position().CurFrame == 0 && !GAME_LOADED) {
    loadbtn.gotoAndStop(1);
    loadbtn.makeUnclickable("SelectloadbtnFun");
  } else {
    loadbtn.gotoAndStop(2);
    loadbtn.makeClickable(HANDLER(SelectloadbtnFun));
  }
  SELECTIONCLIP->get("hm_btn").makeClickable(HANDLER(SelecthmbtnFun));
}

void MainClass::SELECTIONCLIP_2() {
  SELECTIONCLIP->get("hm_btn").makeClickable(HANDLER(SelecthmbtnFun));
  SELECTIONCLIP->get("rateBtn").makeClickable(HANDLER(SelectionrateBtnFun));
  SELECTIONCLIP->get("hint").makeClickable(HANDLER(hintBtnFun));
  g.sound.armSwitch(SELECTIONCLIP->get("soundBtn"));
}

void MainClass::SelectionrateBtnFun(display::MouseEvent&) { g.ads.showRatingsPageNow(); }

void MainClass::FinpagerateBtnFun(display::MouseEvent&) { g.ads.showRatingsPageNow(); }

void MainClass::hintBtnFun(display::MouseEvent&) {
  FrameClip->get("watch_vid").show();
  Hint_clicked = true;
}

}  // namespace game
