/*
 * Puts a level's clip on a stage of its own, moves it through the frames the scene table names and
 * notes a line for what is absent. The run goes from the level clip through its views, spots and
 * inner clips to the inspection window, and last to the game screen's panel and flying picture.
 * Children are looked up where a clip stands, so it must be moved to its frame before its rows are
 * checked. A gap is reported and what depends on it skipped, so the problems gather in one list.
 */
#include "engine/scene_check.h"

#include <algorithm>

#include "engine/pickup_name.h"

namespace game {

using display::Clip;
using display::ClipPtr;

SceneCheck::SceneCheck(const SceneTable& t, const display::ArtLibrary& art) : t_(t), art_(art), stage_(art.fps()) {}

// A new checker for each call keeps one level's problems out of another's list.
std::vector<std::string> checkScene(const SceneTable& table, const display::ArtLibrary& art) {
  return SceneCheck(table, art).run();
}

std::vector<std::string> SceneCheck::run() {
  std::string symbol = std::string("LevelMClip") + t_.tag;
  const display::Symbol* s = art_.symbol(symbol);
  // Without the level symbol there is no clip to walk, so this single line is the whole result.
  if (!s) return {"the art has no level symbol " + symbol};
  ClipPtr level = Clip::create(stage_, s, symbol);
  stage_.root().addChild(level);
  for (auto name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "InWind", "CloseBtn"}) need(*level, name, symbol);
  for (auto& [k, spot] : t_.spots)
    if (k > t_.record.zoomSpots) problem("spot " + std::to_string(k) + " is past the record's zoom spots");
  for (int v = 1; v <= t_.views; ++v) {
    std::string label = "a" + std::to_string(v);
    // The view is reached by frame number below, so a3 must stand on frame 3. A missing label
    // gives frame 0 and is reported here too.
    if (level->frameOf(label) != v) {
      problem(symbol + ": view label " + label + " must stand on frame " + std::to_string(v));
      continue;
    }
    // checkView reads this row with at(), which would throw if the row were missing.
    if (!t_.viewRows.count(v)) {
      problem("view " + label + " has no row in viewRows");
      continue;
    }
    level->gotoAndStop(v);
    Clip* view = need(*level, "Clip" + std::to_string(v), symbol + " at " + label);
    if (view) checkView(*view, v);
  }
  // The loop leaves the level on its last checked view; the window is looked up from frame 1
  // again.
  level->gotoAndStop(1);
  if (Clip* w = level->child("InWind")) checkWindow(*w);
  // The panel and the flying picture of the level, on the game screen.
  if (const display::Symbol* main = art_.symbol("Main")) {
    ClipPtr m = Clip::create(stage_, main, "main");
    stage_.root().addChild(m);
    if (m->hasLabel("a4")) m->gotoAndStop("a4");
    std::string at = "a" + std::to_string(t_.level);
    for (auto [holder, child] : {std::pair{"pannals", t_.panel}, std::pair{"called", t_.flying}})
      if (Clip* h = need(*m, holder, "the game screen")) {
        if (!go(*h, at, std::string("the game screen's ") + holder)) continue;
        if (Clip* c = need(*h, child, std::string(holder) + " at " + at)) {
          // The panel needs one slot per item, md1 up to the record's total, while the flying clip
          // needs one frame per item: 10 frames for 12 items is reported.
          if (std::string(holder) == "pannals")
            for (int n = 1; n <= t_.record.total; ++n) {
              Clip* slot = need(*c, "md" + std::to_string(n), child);
              auto later = t_.itemPictures.find(n);
              if (slot && later != t_.itemPictures.end())
                for (const std::string& label : [&] {
                       // A slot with later pictures must have a1 as well as the label of each
                       // picture; a slot without them only has to exist.
                       std::vector<std::string> all{"a1"};
                       for (const ItemPicture& p : later->second) all.push_back(p.label);
                       return all;
                     }())
                  if (!slot->hasLabel(label)) problem(child + ".md" + std::to_string(n) + ": no picture label '" + label + "'");
            }
          else if (c->totalFrames() < t_.record.total)
            problem(child + ": shows " + std::to_string(c->totalFrames()) + " items, the level has " +
                    std::to_string(t_.record.total));
        }
      }
  }
  return problems_;
}

// Returns null after reporting, so callers must test the result before looking inside the clip.
Clip* SceneCheck::need(Clip& parent, const std::string& path, const std::string& where) {
  Clip* c = parent.find(path);
  if (!c) problem(where + ": no child '" + path + "'");
  return c;
}

// Frame 0 means the label is absent. The clip then stays where it was, and the caller must not
// check rows against that frame.
bool SceneCheck::go(Clip& c, const std::string& label, const std::string& where) {
  int f = c.frameOf(label);
  if (f == 0) {
    problem(where + ": no label '" + label + "'");
    return false;
  }
  c.gotoAndStop(f);
  return true;
}

void SceneCheck::checkView(Clip& view, int v) {
  std::string where = "view " + std::to_string(v) + " (" + view.path() + ")";
  const View& row = t_.viewRows.at(v);
  for (auto& p : row.props) {
    if (!t_.props.count(p)) {
      problem(where + ": no prop rows named " + p);
      continue;
    }
    if (Clip* c = need(view, p, where)) checkRows(*c, t_.props.at(p), where + ", prop " + p);
  }
  for (auto& p : row.pickups) {
    checkPickup(p, where);
    need(view, p, where);
  }
  // Both ends count: first 4 and last 6 check m4, m5 and m6. The clip is sought before its row, so
  // a spot lacking both gives two lines.
  for (int k = row.first; k <= row.last; ++k) {
    Clip* spot = need(view, "m" + std::to_string(k), where);
    if (!t_.spots.count(k)) problem(where + ": spot " + std::to_string(k) + " has no row in spots");
    else if (spot) checkSpot(*spot, t_.spots.at(k));
  }
}

void SceneCheck::checkSpot(Clip& spot, const Spot& s) {
  std::string k = std::to_string(s.k), where = "spot " + k + " (" + spot.path() + ")";
  // The checks below move by frame number, so they go on even when these labels are misplaced.
  if (spot.frameOf("a1") != 1 || spot.frameOf("a2") != 2) problem(where + ": needs a1 on frame 1 and a2 on frame 2");
  spot.gotoAndStop(1);
  Clip* thumb = need(spot, "m" + k + "_2", where + " at a1");
  if (thumb && s.thumb) {
    for (auto& st : s.thumb->states) {
      if (!go(*thumb, st.label, where + ", thumbnail")) continue;
      for (auto& c : st.copies) checkPickup(c, where), need(*thumb, c, where + ", thumbnail " + st.label);
      for (auto& c : st.offers) checkPickup(c, where), need(*thumb, c, where + ", thumbnail " + st.label);
      // The steps are checked on the spot, not on its thumbnail, because closedHook runs them with
      // the spot as their clip.
      checkSteps(spot, st.then, where + ", thumbnail " + st.label);
    }
    // closedHook shows a1 when no state's condition holds, and only there arms the sockets, so
    // their clips are needed on this label alone.
    if (go(*thumb, "a1", where + ", thumbnail")) {
      if (s.thumb->sockets) need(*thumb, "s1", where + ", thumbnail a1"), need(*thumb, "s2", where + ", thumbnail a1");
      // A stackItem of 0 ends the loop at once; otherwise same1 to same4 must all be there.
      for (int h = 1; s.thumb->stackItem && h <= 4; ++h)
        need(*thumb, "same" + std::to_string(h), where + ", thumbnail a1");
    }
  }
  spot.gotoAndStop(2);
  if (Clip* inner = need(spot, "m" + k + "_1", where + " at a2")) checkRows(*inner, s.inner, where + ", close-up");
  spot.gotoAndStop(1);
}

void SceneCheck::checkWindow(Clip& w) {
  std::string where = "inspection window (" + w.path() + ")";
  for (int j = 1; j <= t_.pages; ++j) {
    std::string label = "a" + std::to_string(j);
    if (w.frameOf(label) != j) {
      problem(where + ": page " + label + " must stand on frame " + std::to_string(j));
      continue;
    }
    w.gotoAndStop(j);
    Clip* page = need(w, "in_" + std::to_string(j), where + " at " + label);
    auto it = t_.pageRows.find(j);
    if (page && it != t_.pageRows.end()) checkRows(*page, it->second, "page " + label);
  }
  // InitCallFun rests the window on this label whenever no page is open.
  if (!w.hasLabel("empty")) problem(where + ": no label 'empty'");
}

namespace {
// A waiting step may be nested in a branch, so both branches are searched to any depth.
bool waitsForDrop(const Row& row) {
  for (auto& s : row)
    if (s.def->waits || waitsForDrop(s.then) || waitsForDrop(s.otherwise)) return true;
  return false;
}
}  // namespace

// Each label is visited before its steps are checked. For a row that waits for an item, a label a2
// covering frames 2 and 3 is reported because frame 3 still belongs to a2; with a3 starting on
// frame 3 it passes.
void SceneCheck::checkRows(Clip& c, const ClipRows& rows, const std::string& where) {
  for (auto& [label, row] : rows.labels) {
    if (!go(c, label, where)) continue;
    checkSteps(c, row, where + " at " + label);
    // A drop plays the clip on from the frame after the waiting one: that frame must begin
    // the next label, or the use would stall inside the waiting label.
    if (waitsForDrop(row) && c.symbol() && c.symbol()->labelAt(c.frameOf(label) + 1) == label &&
        c.frameOf(label) < c.totalFrames())
      problem(where + ": label " + label + " waits for an item, so it must stand on one frame only");
  }
}

void SceneCheck::checkPickup(const std::string& name, const std::string& where) {
  Pickup p = parsePickupName(name);
  if (!p.valid) problem(where + ": '" + name + "' is not a pickup name (obj<N>_<k>)");
  else if (p.item > t_.record.total) problem(where + ": '" + name + "' is past the level's " + std::to_string(t_.record.total) + " items");
}

// The clip must already stand on the row's label, since the children the steps name are sought
// there.
void SceneCheck::checkSteps(Clip& c, const Row& row, const std::string& where) {
  for (auto& s : row) {
    std::string at = where + ", step '" + s.text + "'";
    for (auto& o : s.def->operands) switch (o.kind) {
        case Operand::Label:
          // A label of digits alone, such as 12, passes without a lookup, while a12 must exist on
          // the clip.
          if (!std::all_of(s.label.begin(), s.label.end(), ::isdigit) && !c.hasLabel(s.label))
            problem(at + ": no label " + s.label);
          break;
        case Operand::Child: need(c, s.child, at); break;
        case Operand::Pickup:
          // The name and the clip are tested separately, so a malformed name that is also absent
          // from the art gives two lines.
          checkPickup(s.child, at);
          need(c, s.child, at);
          break;
        case Operand::Item:
          if (s.item < 1 || s.item > t_.record.total) problem(at + ": no item " + std::to_string(s.item) + " in the level");
          break;
        case Operand::Spot:
          if (s.spot < 1 || s.spot > t_.record.zoomSpots) problem(at + ": no zoom spot " + std::to_string(s.spot));
          break;
        case Operand::Prop:
          if (!t_.props.count(s.name)) problem(at + ": no prop rows named " + s.name);
          break;
        case Operand::Lock:
          if (!t_.locks.count(s.name)) problem(at + ": no lock " + s.name + " in the table");
          break;
        case Operand::Swap:
          if (!t_.swaps.count(s.name)) problem(at + ": no swap puzzle " + s.name + " in the table");
          break;
        default: break;
      }
    // A step kind may add a check of its own, which gets this checker and reports into the same
    // list.
    if (s.def->check) s.def->check(*this, c, s, at);
    // Both branches are checked whatever their condition, since either may run in play.
    checkSteps(c, s.then, where);
    checkSteps(c, s.otherwise, where);
  }
}

}  // namespace game
