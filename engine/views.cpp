// Views, their arrows and the zoom spots of a level.
#include <spdlog/spdlog.h>

#include "engine/level_tables.h"
#include "engine/reset_class.h"
#include "levels/level_script.h"
#include "shell/game.h"
#include "shell/handler.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

namespace {
std::string spotName(int k) { return "m" + std::to_string(k); }
}  // namespace

void MainClass::ZoomCallFun(int first, int last) {
  g.reset.ZOOMCHECKFUN();
  for (int k = first; k <= last; ++k) {
    display::Clip& m = ZoomMC->get(spotName(k));
    m.stop();
    m.gotoAndStop(1);
  }
  if (TopCount != 0 && !ZoomMC->child(spotName(TopCount))) {
    // A saved place that names a spot this view does not have: show the view instead.
    spdlog::warn("[save] spot {} is not on view {}; showing the view", TopCount, currentLevelClip->currentLabel());
    TopCount = IdNum = 0;
    DOWNPRESSED = false;
    writePosition();
  }
  if (TopCount != 0) {
    MClip = ZoomMC->getPtr(spotName(TopCount));
    MClip->stop();
    ZoomMC->toTop(MClip.get());
    MClip->gotoAndStop(2);
    g.reset.LEVELSBTNFun();
    return;
  }
  for (int k = first; k <= last; ++k) {
    display::Clip& m = ZoomMC->get(spotName(k));
    m.tabEnabled = false;
    m.setVar("pid", k);
    m.stop();
    m.setVar("ind", ZoomMC->childIndex(&m));
    if (m.currentFrame() == 1 && ClassRef->CompleteArr[k] == 0)
      m.makeClickable(HANDLER(ZoomPressedFun));
    else
      m.makeUnclickable("ZoomPressedFun");
  }
}

void MainClass::ZoomPressedFun(display::MouseEvent& e) {
  MClip = e.currentTarget->self();
  MClip->makeUnclickable("ZoomPressedFun");
  ZoomMC->toTop(MClip.get());
  DOWNPRESSED = true;
  CurFrame = currentLevelClip->currentFrame();
  IdNum = static_cast<int>(MClip->var("ind"));
  TopCount = static_cast<int>(MClip->var("pid"));
  writePosition();
  MClip->gotoAndStop(2);
  g.reset.LEVELSBTNFun();
}

static void walk(MainClass& M, Game& g, const tables::Walk& w) {
  std::string here = M.currentLevelClip->currentLabel();
  for (size_t i = 1; i < w.from.size(); ++i)
    if (w.from[i] == here) {
      M.currentLevelClip->gotoAndStop(w.to[i]);
      break;
    }
  M.CurFrame = M.currentLevelClip->currentFrame();
  M.position().CurFrame = M.CurFrame;
  g.reset.LEVELSInitCallFun();
}

void MainClass::RightBtnFun(display::MouseEvent&) { walk(*this, g, tables::RIGHT(levelNum())); }

void MainClass::LeftBtnFun(display::MouseEvent&) { walk(*this, g, tables::LEFT(levelNum())); }

void MainClass::DownBtnFun(display::MouseEvent&) {
  if (DOWNPARENT_PRESSED && DOWNPARENT_CLIP) {
    // A nested stage closes first; the zoom spot stays open.
    DOWNPARENT_CLIP->gotoAndStop("a1");
    DOWNPARENT_CLIP = nullptr;
    DOWNPARENT_PRESSED = false;
    g.reset.ResetVariableFun();
    return;
  }
  closeSpot(true);
}

// A level's own close after a step: as Down, but the inventory is not laid out again and the
// swap puzzles keep their state.
void MainClass::ZoomResetFun() { closeSpot(false); }

void MainClass::closeSpot(bool byDown) {
  if (!MClip) return;
  ZoomMC->setChildIndex(MClip.get(), IdNum);
  DOWNPRESSED = false;
  IdNum = 0;
  TopCount = 0;
  writePosition();
  MClip->gotoAndStop(1);
  if (byDown) g.reset.LevelsObjCallFun();
  MClip = nullptr;
  clearHitTarget();
  if (byDown) g.reset.ResetVariableFun();
  g.reset.LEVELSFun();
}

void MainClass::clearHitTarget() {
  HIT_MOVE_CLIP = nullptr;
  HIT_PARENT_CLIP = nullptr;
  HIT_ID = 0;
}

}  // namespace game
