// Picking items up, the fly-in to the panel, the panel's layout, scrolling and removal.
#include "engine/inventory.h"

#include <algorithm>

#include "display/handler.h"
#include "engine/pickup_name.h"
#include "engine/room.h"

namespace game {

namespace {
constexpr double kPageHeight = 399;
constexpr double kLastPage = -3192;  // eight pages below the first
constexpr double kParkedX = 1500;    // a removed slot waits out of view here
std::string slotName(int N) { return "md" + std::to_string(N); }
// Rows are one-based, so the search skips index 0; the size test keeps begin() + 1 valid for an
// empty row.
bool contains(const std::vector<int>& row, int v) {
  return row.size() > 1 && std::find(row.begin() + 1, row.end(), v) != row.end();
}
}  // namespace

// Both clips are put on the level's frame before their children are fetched, so each lookup runs
// on that frame. A pulse left from an earlier panel is dropped.
void Inventory::bind(int num, const std::string& panel, const std::string& flying) {
  std::string at = "a" + std::to_string(num);
  display::Clip& pannals = room_.host.screen().get("pannals");
  pannals.gotoAndStop(at);
  ContentClip = pannals.getPtr(panel);
  room_.stage.marks().pulse.reset();
  CalledParentClip = room_.host.screen().getPtr("called");
  CalledParentClip->gotoAndStop(at);
  CalledClip = CalledParentClip->getPtr(flying);
}

void Inventory::ObjectTakeClipFun(display::MouseEvent& e) {
  display::ClipPtr P = e.currentTarget->self();
  // A refused item's flight moves the same CalledParentClip, and its landing would put that clip
  // at x 1500 in the middle of the fly-in.
  room_.drag.landReturn();  // the flying picture is wanted
  Pickup pick = parsePickupName(P->name());
  if (!pick.valid || !room_.ClassRef) return;
  int N = CollectNum = pick.item;
  state::ProgressRecord& R = *room_.ClassRef;
  room_.stage.cue("pickup");
  room_.lock.DisabledFunc("pickup " + P->name());
  if (pick.piece != 0) {
    // Read before the count goes up. A first piece reaches PANSPLICEFUN through the ObjectTakeArr
    // branch below, a further one here, so one pickup does not run it twice.
    bool firstInHand = R.objectCount(N) == 0;
    ++R.objectCount(N);
    R.objectPiece(N, pick.piece) = 1;
    if (!firstInHand) PANSPLICEFUN();
  }
  // A further piece finds the flag already 1 and adds no second entry. N joins the array after
  // PANSPLICEFUN, so a layout run by that call does not show it yet.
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
  CalledParentClip->setPosition(room_.stage.mouse().x, room_.stage.mouse().y);
  // The lock is a single switch, not a counter, so the one EnabledFunc in forloop2 undoes both
  // this call and the one above.
  room_.lock.DisabledFunc("fly-in of item " + std::to_string(N));
  auto& tw = room_.stage.tweens();
  display::TweenTo centre{.x = 400, .y = 240, .scaleX = 2, .scaleY = 2};
  if (pick.piece != 0) {
    // A piece vanishes at the centre and joins its item's slot.
    tw.to(CalledParentClip, 0.5, centre, display::Ease::Linear, [this, N] { forloop2(N); });
    return;
  }
  // Each leg starts from the callback of the one before: 0.5 s to the centre at double size, 0.3 s
  // shrinking, 0.3 s to the panel. The slot is laid out after 1.1 s, when forloop2 runs.
  tw.to(CalledParentClip, 0.5, centre, display::Ease::Linear, [this, N] {
    room_.stage.tweens().to(CalledParentClip, 0.3, {.scaleX = 1, .scaleY = 1}, display::Ease::Linear, [this, N] {
      room_.stage.tweens().to(CalledParentClip, 0.3, {.x = 746, .y = 86}, display::Ease::SineIn,
                              [this, N] { forloop2(N); });
    });
  });
}

// Ends both kinds of fly-in. A piece arrives still at scale 2, hence the scale reset. funloop must
// come before pointTo, which measures where the slot now lies.
void Inventory::forloop2(int N) {
  if (contains(room_.table().SAMEOBJArr, N)) showStackCount(N);
  CalledParentClip->setScale(1);
  CalledClip->setScale(1);
  CalledParentClip->setX(-500);
  room_.lock.EnabledFunc("fly-in of item " + std::to_string(N));
  funloop();
  pointTo(N);
}

void Inventory::pointTo(int N) {
  display::TouchMarks& marks = room_.stage.marks();
  marks.pulse.reset();
  if (!ContentClip || !ContentClip->parent() || !ContentClip->mask()) return;
  display::Clip* slot = ContentClip->child(slotName(N));
  if (!slot || !slot->shown()) return;
  // The mask is mapped through the parent's matrix to stage coordinates, the space of the slot's
  // bounds. A slot counts as in view when its centre is inside, even if its edge is cut off.
  display::Rect window = ContentClip->parent()->globalMatrix().mapRect(*ContentClip->mask());
  display::Point p = slot->bounds().centre();
  if (window.contains(p)) return;
  // Up shows the later slots, Down the earlier ones.
  display::Clip* arrow = room_.host.screen().get("pannals").child(p.y < window.y ? "Down_Arr" : "Up_Arr");
  if (!arrow) return;
  // Held weakly, so the pulse does not keep the arrow alive.
  marks.pulse = arrow->weak_from_this();
  marks.pulseAt = room_.stage.now();
}

void Inventory::showStackCount(int N) {
  display::Clip& slot = ContentClip->get(slotName(N));
  if (display::Clip* stxt = slot.child("stxt")) stxt->setText(std::to_string(room_.ClassRef->objectCount(N)));
}

// The two rows run in parallel: the inspected item's index in the first picks its flag in the
// second. With flag 1 the item leaves the panel; otherwise it stays.
void Inventory::PANSPLICEFUN() {
  const auto& items = room_.table().INWINDArr;
  const auto& splice = room_.table().INWSPLICEINDArr;
  int inspected = room_.window.INWIND_INT;
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i] == inspected) {
      if (splice[i] == 1) PannalSpliceFun(inspected);
      return;
    }
}

void Inventory::pannalResetFun() {
  for (int N = 1; N <= room_.ClassRef->total; ++N) ContentClip->get(slotName(N)).gotoAndStop(1);
}

// The array's order is the panel's order, counted from 0: with {7, 3}, md7 goes to marker nn0 and
// md3 to nn1. Slots of items not in the array are left untouched, so a removal has to move its
// slot away itself.
void Inventory::funloop() {
  if (!ContentClip || !room_.ClassRef) return;
  const auto& array = room_.ClassRef->array;
  for (size_t i = 0; i < array.size(); ++i) {
    display::Clip& slot = ContentClip->get(slotName(array[i]));
    display::Clip& marker = ContentClip->get("nn" + std::to_string(i));
    slot.setPosition(marker.x(), marker.y());
    slot.gotoAndStop(1);
    slot.show();
    slot.setAlpha(1);
  }
  // Must follow the loop, which has just put each slot back on frame 1.
  showPictures();
}

void Inventory::showPictures() {
  if (!ContentClip || !room_.ClassRef) return;
  const SceneTable& table = room_.table();
  for (int N : room_.ClassRef->array)
    if (table.itemPictures.count(N))
      ContentClip->get(slotName(N)).gotoAndStop(itemPictureLabel(table, N, *room_.ClassRef));
}

// An item not in the array only causes a new layout. ObjectTakeArr is not touched here: a whole
// item used up still counts as taken for playerStep, while placePiece clears the flag itself after
// the last piece.
void Inventory::PannalSpliceFun(int N) {
  auto& array = room_.ClassRef->array;
  auto it = std::find(array.begin(), array.end(), N);
  if (it != array.end()) {
    ContentClip->get(slotName(N)).setX(kParkedX);
    array.erase(it);
  }
  funloop();
}

void Inventory::giveBack(int N) {
  auto& array = room_.ClassRef->array;
  // The search prevents a duplicate, which would give one slot two markers. funloop then brings
  // the slot back from where it was parked.
  if (std::find(array.begin(), array.end(), N) == array.end()) array.insert(array.begin(), N);
  funloop();
}

void Inventory::InvFun() {
  PannalMoveClip = ContentClip;
  PannalMoveClip->armHook("a1", [this] { InventoryMoveFun(); });
}

void Inventory::InventoryMoveFun() {
  display::Clip& panel = room_.host.screen().get("pannals");
  // Strictly between the two ends both arrows get their listener; at 0 Down is still armed, at the
  // last page Up is not. The handlers test the position again, since the panel moves after this.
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

// Moves the content up one page, for instance from 0 to -399; from -2793 it reaches -3192, where
// the next press is refused. Input is off during the tween, so that a second press cannot start
// from a position between pages.
void Inventory::udown_fun(display::MouseEvent&) {
  double y = PannalMoveClip->y();
  if (!(y > kLastPage)) return;
  room_.stage.marks().pulse.reset();
  room_.lock.DisabledFunc("panel scroll");
  room_.stage.tweens().to(PannalMoveClip, 0.5, {.y = y - kPageHeight}, display::Ease::Linear,
                          [this] { room_.lock.EnabledFunc("panel scroll"); });
}

void Inventory::ddown_fun(display::MouseEvent&) {
  double y = PannalMoveClip->y();
  // The mirror of udown_fun's limit: the first page, at 0, is the upper end.
  if (!(y < 0)) return;
  room_.stage.marks().pulse.reset();
  room_.lock.DisabledFunc("panel scroll");
  room_.stage.tweens().to(PannalMoveClip, 0.5, {.y = y + kPageHeight}, display::Ease::Linear,
                          [this] { room_.lock.EnabledFunc("panel scroll"); });
}

void Inventory::InventoryDragFun() {
  for (int N = 1; N <= room_.ClassRef->total; ++N) {
    display::Clip& slot = ContentClip->get(slotName(N));
    slot.tabEnabled = false;
    // PannalsDownFun and the later drag steps read the item's number from this variable, not from
    // the slot's name.
    slot.setVar("id", N);
    slot.buttonMode = true;
    slot.addListener(display::EventType::Press, "PannalsDownFun", [this](display::MouseEvent& e) { room_.drag.PannalsDownFun(e); });
  }
}

}  // namespace game
