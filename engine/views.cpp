// Views, their arrows and the zoom spots of a level.
#include "engine/views.h"

#include <spdlog/spdlog.h>

#include "display/handler.h"
#include "engine/level_script.h"
#include "engine/room.h"

namespace game {

namespace {
std::string spotName(int k) { return "m" + std::to_string(k); }
}  // namespace

void Views::ZoomCallFun(int first, int last) {
  room_.reset.ZOOMCHECKFUN();
  for (int k = first; k <= last; ++k) {
    display::Clip& m = ZoomMC->get(spotName(k));
    m.stop();
    m.gotoAndStop(1);
  }
  if (TopCount != 0 && !ZoomMC->child(spotName(TopCount))) {
    // A saved place that names a spot this view does not have: show the view instead.
    spdlog::warn("[save] spot {} is not on view {}; showing the view", TopCount, ZoomMC->name());
    TopCount = IdNum = 0;
    DOWNPRESSED = false;
    writePosition();
  }
  if (TopCount != 0) {
    MClip = ZoomMC->getPtr(spotName(TopCount));
    MClip->stop();
    ZoomMC->toTop(MClip.get());
    MClip->gotoAndStop(2);
    coverOtherSpots();
    room_.reset.LEVELSBTNFun();
    return;
  }
  for (int k = first; k <= last; ++k) {
    display::Clip& m = ZoomMC->get(spotName(k));
    m.tabEnabled = false;
    m.setVar("pid", k);
    m.stop();
    m.setVar("ind", ZoomMC->childIndex(&m));
    if (m.currentFrame() == 1 && room_.ClassRef->CompleteArr[k] == 0)
      m.makeClickable(HANDLER(ZoomPressedFun));
    else
      m.makeUnclickable("ZoomPressedFun");
  }
}

void Views::ZoomPressedFun(display::MouseEvent& e) {
  LevelScript* L = room_.current();
  if (!L) return;
  MClip = e.currentTarget->self();
  MClip->makeUnclickable("ZoomPressedFun");
  ZoomMC->toTop(MClip.get());
  DOWNPRESSED = true;
  CurFrame = L->LevelMC->currentFrame();
  IdNum = static_cast<int>(MClip->var("ind"));
  TopCount = static_cast<int>(MClip->var("pid"));
  writePosition();
  room_.stage.cue("zoom-in");
  MClip->gotoAndStop(2);
  coverOtherSpots();
  room_.reset.LEVELSBTNFun();
}

// A close-up's see-through parts would otherwise let a tap reach a thumbnail below it. Closing the
// spot arms the view's spots again.
void Views::coverOtherSpots() {
  const View& v = room_.table().viewOf(TopCount);
  for (int k = v.first; k <= v.last; ++k)
    if (k != TopCount)
      if (display::Clip* m = ZoomMC->child(spotName(k))) m->makeUnclickable("ZoomPressedFun");
}

void Views::walk(bool right) {
  LevelScript* L = room_.current();
  if (!L) return;
  const Walk& w = right ? room_.table().RIGHT : room_.table().LEFT;
  std::string here = L->LevelMC->currentLabel();
  for (size_t i = 1; i < w.from.size(); ++i)
    if (w.from[i] == here) {
      L->LevelMC->gotoAndStop(w.to[i]);
      break;
    }
  CurFrame = L->LevelMC->currentFrame();
  position().CurFrame = CurFrame;
  room_.reset.LEVELSInitCallFun();
}

void Views::RightBtnFun(display::MouseEvent&) { walk(true); }

void Views::LeftBtnFun(display::MouseEvent&) { walk(false); }

void Views::DownBtnFun(display::MouseEvent&) {
  if (DOWNPARENT_PRESSED && DOWNPARENT_CLIP) {
    // A nested stage closes first; the zoom spot stays open.
    room_.stage.cue("zoom-out");
    DOWNPARENT_CLIP->gotoAndStop("a1");
    DOWNPARENT_CLIP = nullptr;
    DOWNPARENT_PRESSED = false;
    room_.reset.ResetVariableFun();
    return;
  }
  closeSpot(true);
}

// A level's own close after a step: as Down, but the inventory is not laid out again and the
// swap puzzles keep their state.
void Views::ZoomResetFun() { closeSpot(false); }

void Views::closeSpot(bool byDown) {
  if (!MClip) return;
  room_.stage.cue("zoom-out");
  ZoomMC->setChildIndex(MClip.get(), IdNum);
  DOWNPRESSED = false;
  IdNum = 0;
  TopCount = 0;
  writePosition();
  MClip->gotoAndStop(1);
  if (byDown) room_.reset.LevelsObjCallFun();
  MClip = nullptr;
  room_.drag.clearHitTarget();
  if (byDown) room_.reset.ResetVariableFun();
  room_.reset.LEVELSFun();
}

state::PositionRecord& Views::position() {
  // Before any level was chosen the working fields stand for no level at all.
  static state::PositionRecord none;
  if (!room_.chosen()) return none = {};
  return room_.FrameArr[room_.num];
}

void Views::readPosition() {
  const state::PositionRecord& p = position();
  CurFrame = p.CurFrame;
  IdNum = p.IdNum;
  TopCount = p.TopCount;
  DOWNPRESSED = p.DOWNPRESSED;
}

void Views::writePosition() { position() = state::PositionRecord{CurFrame, IdNum, TopCount, DOWNPRESSED}; }

void Views::clearPlace() {
  TopCount = 0;
  DOWNPRESSED = false;
  IdNum = 0;
  CurFrame = 0;
  writePosition();
}

}  // namespace game
