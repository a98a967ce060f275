// Picking items up, the fly-in to the panel, the panel's layout, scrolling and removal.
#include <algorithm>

#include "display/stage.h"
#include "engine/level_tables.h"
#include "engine/pickup_name.h"
#include "shell/game.h"
#include "shell/handler.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

namespace {
constexpr double kPageHeight = 399;
constexpr double kLastPage = -3192;  // eight pages below the first
constexpr double kParkedX = 1500;    // a removed slot waits out of view here
std::string slotName(int N) { return "md" + std::to_string(N); }
bool contains(const std::vector<int>& row, int v) { return std::find(row.begin() + 1, row.end(), v) != row.end(); }
}  // namespace

void MainClass::ObjectTakeClipFun(display::MouseEvent& e) {
  display::ClipPtr P = e.currentTarget->self();
  Pickup pick = parsePickupName(P->name());
  if (!pick.valid) return;
  int N = CollectNum = pick.item;
  state::ProgressRecord& R = *ClassRef;
  DisabledFunc();
  if (pick.piece != 0) {
    bool firstInHand = R.objectCount(N) == 0;
    ++R.objectCount(N);
    R.objectPiece(N, pick.piece) = 1;
    if (!firstInHand) PANSPLICEFUN();
  }
  if (R.ObjectTakeArr[N] == 0) {
    R.ObjectTakeArr.set(N, 1);
    PANSPLICEFUN();
    R.array.insert(R.array.begin(), N);
  }
  P->makeUnclickable("ObjectTakeClipFun");
  P->hide();

  CalledParentClip->setAlpha(1);
  CalledClip->setAlpha(1);
  CalledClip->gotoAndStop(N);
  pannalResetFun();
  CalledParentClip->setPosition(g.stage.mouse().x, g.stage.mouse().y);
  DisabledFunc();
  auto& tw = g.stage.tweens();
  display::TweenTo centre{.x = 400, .y = 240, .scaleX = 2, .scaleY = 2};
  if (pick.piece != 0) {
    // A piece vanishes at the centre and joins its item's slot.
    tw.to(CalledParentClip, 0.5, centre, display::Ease::Linear, [this, N] { forloop2(N); });
    return;
  }
  tw.to(CalledParentClip, 0.5, centre, display::Ease::Linear, [this, N] {
    g.stage.tweens().to(CalledParentClip, 0.3, {.scaleX = 1, .scaleY = 1}, display::Ease::Linear, [this, N] {
      g.stage.tweens().to(CalledParentClip, 0.3, {.x = 746, .y = 86}, display::Ease::SineIn, [this, N] { forloop2(N); });
    });
  });
}

void MainClass::forloop2(int N) {
  if (contains(tables::SAMEOBJArr(levelNum()), N)) showStackCount(N);
  CalledParentClip->setScale(1);
  CalledClip->setScale(1);
  CalledParentClip->setX(-500);
  EnabledFunc();
  funloop();
}

void MainClass::showStackCount(int N) {
  display::Clip& slot = ContentClip->get(slotName(N));
  if (display::Clip* stxt = slot.child("stxt")) stxt->setText(std::to_string(ClassRef->objectCount(N)));
}

void MainClass::PANSPLICEFUN() {
  const auto& items = tables::INWINDArr(levelNum());
  const auto& splice = tables::INWSPLICEINDArr(levelNum());
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i] == INWIND_INT) {
      if (splice[i] == 1) PannalSpliceFun(INWIND_INT);
      return;
    }
}

void MainClass::pannalResetFun() {
  for (int N = 1; N <= ClassRef->total; ++N) ContentClip->get(slotName(N)).gotoAndStop(1);
}

void MainClass::funloop() {
  if (!ContentClip || !ClassRef) return;
  const auto& array = ClassRef->array;
  for (size_t i = 0; i < array.size(); ++i) {
    display::Clip& slot = ContentClip->get(slotName(array[i]));
    display::Clip& marker = ContentClip->get("nn" + std::to_string(i));
    slot.setPosition(marker.x(), marker.y());
    slot.gotoAndStop(1);
    slot.show();
    slot.setAlpha(1);
  }
}

void MainClass::PannalSpliceFun(int N) {
  auto& array = ClassRef->array;
  auto it = std::find(array.begin(), array.end(), N);
  if (it != array.end()) {
    ContentClip->get(slotName(N)).setX(kParkedX);
    array.erase(it);
  }
  funloop();
}

void MainClass::InvFun() {
  PannalMoveClip = ContentClip;
  PannalMoveClip->armHook("a1", [this] { InventoryMoveFun(); });
}

void MainClass::InventoryMoveFun() {
  display::Clip& panel = FrameClip->get("pannals");
  if (PannalMoveClip->y() > kLastPage) {
    display::Clip& up = panel.get("Up_Arr");
    up.tabEnabled = false;
    up.buttonMode = true;
    up.addListener(display::EventType::Press, HANDLER(udown_fun));
  }
  if (PannalMoveClip->y() <= 0) {
    display::Clip& down = panel.get("Down_Arr");
    down.tabEnabled = false;
    down.makeClickable(HANDLER(ddown_fun));
  }
}

void MainClass::udown_fun(display::MouseEvent&) {
  double y = PannalMoveClip->y();
  if (!(y > kLastPage)) return;
  DisabledFunc();
  g.stage.tweens().to(PannalMoveClip, 0.5, {.y = y - kPageHeight}, display::Ease::Linear, [this] { EnabledFunc(); });
}

void MainClass::ddown_fun(display::MouseEvent&) {
  double y = PannalMoveClip->y();
  if (!(y < 0)) return;
  DisabledFunc();
  g.stage.tweens().to(PannalMoveClip, 0.5, {.y = y + kPageHeight}, display::Ease::Linear, [this] { EnabledFunc(); });
}

void MainClass::InventoryDragFun() {
  for (int N = 1; N <= ClassRef->total; ++N) {
    display::Clip& slot = ContentClip->get(slotName(N));
    slot.tabEnabled = false;
    slot.setVar("id", N);
    slot.buttonMode = true;
    slot.addListener(display::EventType::Press, HANDLER(PannalsDownFun));
  }
}

}  // namespace game
