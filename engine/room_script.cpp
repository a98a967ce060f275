#include "engine/room_script.h"

#include <spdlog/spdlog.h>

#include "engine/level_tables.h"
#include "engine/pickup_name.h"
#include "engine/swap_puzzle.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

using display::Clip;
using display::ClipPtr;
using display::MouseEvent;

RoomScript::RoomScript(Game& g, const SceneTable& t) : LevelScript(g, t.level, t.tag, t.views), table(t) {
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
  if (LevelMC->get("InWind").currentLabel() != "empty") g.main.forgetInspection();
  LevelMC->get("InWind").gotoAndStop("empty");
  refs_[prefix() + "_FRAMEMC"] = LevelMC;
  for (int n = 1; n <= views; ++n) LevelMC->armHook("a" + std::to_string(n), [this, n] { viewHook(n); });
}

void RoomScript::InitInWindCallFun() {
  ClipPtr inWind = LevelMC->getPtr("InWind");
  refs_[prefix() + "_INNERWINDOWMC"] = inWind;
  for (int j = 1; j <= table.pages; ++j) inWind->armHook("a" + std::to_string(j), [this, j] { pageHook(j); });
}

void RoomScript::viewHook(int n) {
  MainClass& M = g.main;
  ClipPtr view = LevelMC->getPtr("Clip" + std::to_string(n));
  refs_[prefix() + "_FRAMEMC" + std::to_string(n)] = view;
  M.ZoomMC = view;
  const View& row = table.viewRows.at(n);
  for (auto& prop : row.props) armRows(view->getPtr(prop), table.props.at(prop), prop);
  for (auto& name : row.pickups) {
    Clip& p = view->get(name);
    if (taken(name))
      p.hide();
    else
      p.makeClickable("ObjectTakeClipFun", [&M](MouseEvent& e) { M.ObjectTakeClipFun(e); });
  }
  BtnVisibleFun();
  ZoomScriptFun();
  M.ZoomCallFun(row.first, row.last);
}

void RoomScript::ZoomScriptFun() {
  std::string label = LevelMC->currentLabel();
  int n = label.size() > 1 ? std::atoi(label.c_str() + 1) : 0;
  auto it = table.viewRows.find(n);
  if (it == table.viewRows.end()) return;
  for (int k = it->second.first; k <= it->second.last; ++k) spotShell(k);
}

void RoomScript::spotShell(int k) {
  const Spot& spot = table.spots.at(k);
  ClipPtr m = LevelMC->get("Clip" + std::to_string(spot.view)).getPtr("m" + std::to_string(k));
  refs_[prefix() + "_FRAMEMC" + std::to_string(spot.view) + "_SUB" + std::to_string(k)] = m;
  m->armHook("a1", [this, k] { closedHook(k); });
  m->armHook("a2", [this, k] { openHook(k); });
}

void RoomScript::closedHook(int k) {
  const Spot& spot = table.spots.at(k);
  std::string name = prefix() + "_FRAMEMC" + std::to_string(spot.view) + "_SUB" + std::to_string(k);
  ClipPtr m = ref(name);
  m->gotoAndStop("a1");
  if (!spot.thumb) return;
  Clip& thumb = m->get("m" + std::to_string(k) + "_2");
  MainClass& M = g.main;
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
        p.makeClickable("ObjectTakeClipFun", [&M](MouseEvent& e) { M.ObjectTakeClipFun(e); });
    }
    run(st.then, Ctx{m, "a1", name});
    return;
  }
  thumb.gotoAndStop("a1");
  Ctx onThumb{thumb.self(), "a1", name + "_THUMB"};
  if (spot.thumb->sockets) runStep(Step{.op = Step::Op::Sockets}, onThumb);
  if (spot.thumb->stackItem) runStep(Step{.op = Step::Op::StackSockets, .n = {spot.thumb->stackItem}}, onThumb);
}

void RoomScript::openHook(int k) {
  const Spot& spot = table.spots.at(k);
  std::string name = prefix() + "_FRAMEMC" + std::to_string(spot.view) + "_SUB" + std::to_string(k);
  ClipPtr m = ref(name);
  m->gotoAndStop("a2");
  armRows(m->getPtr("m" + std::to_string(k) + "_1"), spot.inner, name + "_M" + std::to_string(k));
}

void RoomScript::pageHook(int j) {
  ClipPtr inWind = ref(prefix() + "_INNERWINDOWMC");
  inWind->gotoAndStop("a" + std::to_string(j));
  auto it = table.pageRows.find(j);
  if (it == table.pageRows.end()) return;
  armRows(inWind->getPtr("in_" + std::to_string(j)), it->second, prefix() + "_INNERWINDOWMC_IN" + std::to_string(j));
}

void RoomScript::armRows(const ClipPtr& clip, const ClipRows& rows, const std::string& refName) {
  refs_[refName] = clip;
  std::weak_ptr<Clip> weak = clip;
  for (auto& [label, row] : rows.labels) {
    if (!clip->hasLabel(label)) {
      spdlog::error("[art] {} ({}) has no label '{}' that level {} names", clip->path(),
                    clip->symbol() ? clip->symbol()->name : "-", label, num);
      continue;
    }
    const Row* r = &row;
    std::string l = label;
    clip->armHook(label, [this, weak, r, l, refName] {
      if (ClipPtr self = weak.lock()) run(*r, Ctx{self, l, refName});
    });
  }
}

// ---------------------------------------------------------------- rows

bool RoomScript::holds(const Condition& c) const {
  state::ProgressRecord& R = g.record(num);
  bool v = true;
  switch (c.kind) {
    case Condition::Kind::Always: v = true; break;
    case Condition::Kind::Flag: v = R.HitProcessArr[c.a] == 1; break;
    case Condition::Kind::Taken: v = R.ObjectTakeArr[c.a] == 1; break;
    case Condition::Kind::Piece: v = R.objectPiece(c.a, c.b) == 1; break;
  }
  return c.negate ? !v : v;
}

bool RoomScript::taken(const std::string& pickupName) const {
  Pickup p = parsePickupName(pickupName);
  if (!p.valid) return false;
  state::ProgressRecord& R = g.record(num);
  return p.piece ? R.objectPiece(p.item, p.piece) == 1 : R.ObjectTakeArr[p.item] == 1;
}

void RoomScript::run(const Row& row, const Ctx& ctx) {
  for (auto& s : row) runStep(s, ctx);
}

void RoomScript::special(const std::string& name, const Ctx&) {
  spdlog::error("[scene] level {} has no puzzle '{}'", num, name);
}

}  // namespace game
