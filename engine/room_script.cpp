#include "engine/room_script.h"

#include <spdlog/spdlog.h>

#include "display/stage.h"
#include "engine/pickup_name.h"
#include "engine/room.h"
#include "engine/swap_puzzle.h"

namespace game {

using display::Clip;
using display::ClipPtr;
using display::MouseEvent;

namespace {
constexpr double kShortWait = 300;  // ms: the short waits of the hotspots
}

RoomScript::RoomScript(Room& room, const SceneTable& t) : LevelScript(room, t) {
  // One state object per swap puzzle, made once, so arming a puzzle again reaches the same state
  // until resetPuzzles resets it.
  for (auto& [id, p] : table.swaps) swaps_[id] = std::make_unique<SwapState>(p);
}

RoomScript::~RoomScript() = default;

ClipPtr RoomScript::ref(const std::string& name) const {
  auto it = refs_.find(name);
  return it == refs_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- hook setup

void RoomScript::InitCallFun() {
  // Turning away or closing a spot closes an open page; the item it showed must not stay marked
  // as inspected, or a later pickup elsewhere would take that item out of the panel.
  if (LevelMC->get("InWind").currentLabel() != "empty") room.window.forgetInspection();
  LevelMC->get("InWind").gotoAndStop("empty");
  refs_[refOf({})] = LevelMC;
  for (int n = 1; n <= views; ++n) LevelMC->armHook("a" + std::to_string(n), [this, n] { viewHook(n); });
}

void RoomScript::InitInWindCallFun() {
  ClipPtr inWind = LevelMC->getPtr("InWind");
  refs_[refOf({.window = true})] = inWind;
  for (int j = 1; j <= table.pages; ++j) inWind->armHook("a" + std::to_string(j), [this, j] { pageHook(j); });
}

void RoomScript::viewHook(int n) {
  Room& R = room;
  ClipPtr view = LevelMC->getPtr("Clip" + std::to_string(n));
  refs_[refOf({.view = n})] = view;
  R.views.ZoomMC = view;
  const View& row = table.viewRows.at(n);
  for (auto& prop : row.props) armRows(view->getPtr(prop), table.props.at(prop), prop);
  for (auto& name : row.pickups) {
    Clip& p = view->get(name);
    if (taken(name))
      p.hide();
    else
      p.makeClickable("ObjectTakeClipFun", [&R](MouseEvent& e) { R.inventory.ObjectTakeClipFun(e); });
  }
  BtnVisibleFun();
  ZoomScriptFun();
  R.views.ZoomCallFun(row.first, row.last);
  drawBadges();
}

void RoomScript::ZoomScriptFun() {
  // A label that names no view row gives null, and no spot is armed.
  const View* v = table.viewNamed(LevelMC->currentLabel());
  if (!v) return;
  for (int k = v->first; k <= v->last; ++k) spotShell(k);
}

void RoomScript::spotShell(int k) {
  const Spot& spot = table.spots.at(k);
  // Spot 7 on view 2, for example, is the clip m7 inside Clip2.
  ClipPtr m = LevelMC->get("Clip" + std::to_string(spot.view)).getPtr("m" + std::to_string(k));
  refs_[refOf({.view = spot.view, .spot = k})] = m;
  m->armHook("a1", [this, k] { closedHook(k); });
  m->armHook("a2", [this, k] { openHook(k); });
}

void RoomScript::closedHook(int k) {
  const Spot& spot = table.spots.at(k);
  std::string name = refOf({.view = spot.view, .spot = k});
  ClipPtr m = ref(name);
  m->gotoAndStop("a1");
  if (!spot.thumb) return drawBadges();
  Clip& thumb = m->get("m" + std::to_string(k) + "_2");
  Room& R = room;
  for (auto& st : spot.thumb->states) {
    if (!holds(st.show)) continue;
    thumb.gotoAndStop(st.label);
    for (auto& c : st.copies)
      if (taken(c)) thumb.get(c).hide();
    for (auto& c : st.offers) {
      Clip& p = thumb.get(c);
      if (taken(c))
        p.hide();
      else
        p.makeClickable("ObjectTakeClipFun", [&R](MouseEvent& e) { R.inventory.ObjectTakeClipFun(e); });
    }
    run(st.then, RowContext{m, "a1", name});
    return;
  }
  thumb.gotoAndStop("a1");
  RowContext onThumb{thumb.self(), "a1", name + "_THUMB"};
  if (spot.thumb->sockets) run(parseRow("sockets", name), onThumb);
  if (spot.thumb->stackItem) run(parseRow("stack-sockets " + std::to_string(spot.thumb->stackItem), name), onThumb);
  drawBadges();
}

void RoomScript::openHook(int k) {
  const Spot& spot = table.spots.at(k);
  std::string name = refOf({.view = spot.view, .spot = k});
  ClipPtr m = ref(name);
  m->gotoAndStop("a2");
  armRows(m->getPtr("m" + std::to_string(k) + "_1"), spot.inner, refOf({.view = spot.view, .spot = k, .inner = true}));
  drawBadges();
}

void RoomScript::pageHook(int j) {
  ClipPtr inWind = ref(refOf({.window = true}));
  inWind->gotoAndStop("a" + std::to_string(j));
  auto it = table.pageRows.find(j);
  if (it != table.pageRows.end())
    armRows(inWind->getPtr("in_" + std::to_string(j)), it->second, refOf({.window = true, .page = j}));
  drawBadges();
}

void RoomScript::armRows(const ClipPtr& clip, const ClipRows& rows, const std::string& refName) {
  refs_[refName] = clip;
  // The map is keyed by address and holds its clips weakly, so entries of destroyed clips are
  // dropped here instead of piling up.
  std::erase_if(rowsOf_, [](auto& e) { return e.second.first.expired(); });
  rowsOf_[clip.get()] = {clip, &rows};
  std::weak_ptr<Clip> weak = clip;
  for (auto& [label, row] : rows.labels) {
    if (!clip->hasLabel(label)) {
      spdlog::error("[art] {} ({}) has no label '{}' that level {} names", clip->path(),
                    clip->symbol() ? clip->symbol()->name : "-", label, num);
      // A missing label costs its own row only; the clip's other labels are still armed.
      continue;
    }
    const Row* r = &row;
    std::string l = label;
    // The hook holds its clip weakly, because a clip owning a hook that owned the clip would not
    // be freed. The row pointer relies on the rows staying where they are in memory.
    clip->armHook(label, [this, weak, r, l, refName] {
      if (ClipPtr self = weak.lock()) run(*r, RowContext{self, l, refName});
    });
  }
}

void RoomScript::later(const RowContext& at, std::function<void(const ClipPtr&)> act) {
  std::weak_ptr<Clip> weak = at.self;
  std::string refName = at.refName;
  room.stage.timers().setTimeout(kShortWait, [this, weak, refName, act] {
    ClipPtr c = ref(refName);
    // The page or spot that armed the wait was closed (or shown anew) meanwhile.
    bool current = c && c == weak.lock() && c->shown();
    // act runs either way and gets null when the name now stands for another clip or the clip is
    // not shown, so it has to test its argument.
    act(current ? c : nullptr);
  });
}

// ---------------------------------------------------------------- rows

bool RoomScript::holds(const Condition& c) const { return game::holds(c, room.record(num)); }

bool RoomScript::taken(const std::string& pickupName) const {
  Pickup p = parsePickupName(pickupName);
  // A name that is no pickup counts as not taken.
  if (!p.valid) return false;
  const state::ProgressRecord& R = room.record(num);
  // obj12_3 asks for piece 3 of item 12, obj12_0 for item 12 as a whole.
  return p.piece ? R.objectPiece(p.item, p.piece) == 1 : R.ObjectTakeArr[p.item] == 1;
}

void RoomScript::run(const Row& row, const RowContext& at) {
  for (auto& s : row) {
    try {
      s.def->run(*this, s, at);
    } catch (const display::MissingChild& e) {
      // The art lacks what the step names: the step is skipped, the game goes on.
      spdlog::error("[art] level {}, {} at {}: step '{}' skipped: {}", num, at.refName, at.label, s.text, e.what());
    }
  }
  // A row is where flags change (a clue seen on a page, a step done): what shows the record's
  // flags follows at once, the locks' badges and the pictures of the items in hand.
  drawBadges();
  room.inventory.showPictures();
}

// The flags that an accepted drop leads to are the `set` steps of the labels the use plays
// through, up to the label where the clip rests again.
void RoomScript::commitUse(Clip& target) {
  auto it = rowsOf_.find(&target);
  if (it == rowsOf_.end() || it->second.first.expired() || !target.symbol()) return;
  const ClipRows& rows = *it->second.second;
  state::ProgressRecord& R = room.record(num);
  for (auto& [label, frame] : target.symbol()->labels) {
    // Only labels past the waiting frame count. For a "target" template waiting at a1, a2 holds
    // set and lock, so its flag is written and the walk goes on; a3 holds unlock, which ends it.
    if (frame <= target.currentFrame()) continue;
    auto r = rows.labels.find(label);
    if (r == rows.labels.end()) continue;
    bool rests = false;
    for (const Step& s : r->second) {
      if (s.is("set")) R.HitProcessArr.set(s.flag, 1);
      // Steps that neither move the clip nor wait leave the use playing on.
      else if (!s.is("lock") && !s.is("clear") && !s.is("sound") && !s.is("hide") && !s.is("show") &&
               !s.is("hide-arrows"))
        rests = true;
    }
    // Tested after the whole row, so a set that follows the resting step is still written.
    if (rests) break;
  }
}

void RoomScript::special(const std::string& name, const RowContext&) {
  spdlog::error("[scene] level {} has no puzzle '{}'", num, name);
}

// ---------------------------------------------------------------- puzzles

void RoomScript::armSwap(const SwapPuzzle& p, const RowContext& at) { swaps_.at(p.id)->arm(*this, at.self, at.refName); }

void RoomScript::resetPuzzles() {
  for (auto& [id, s] : swaps_) s->reset();
}

}  // namespace game
