#include "engine/scene_check.h"

#include <functional>
#include <regex>

#include "display/stage.h"
#include "engine/level_tables.h"
#include "engine/pickup_name.h"

namespace game {

using display::Clip;
using display::ClipPtr;

namespace {

class Checker {
 public:
  Checker(const SceneTable& t, const display::ArtLibrary& art) : t_(t), art_(art), stage_(art.fps()) {}

  std::vector<std::string> run() {
    std::string symbol = std::string("LevelMClip") + t_.tag;
    const display::Symbol* s = art_.symbol(symbol);
    if (!s) return {"the art has no level symbol " + symbol};
    ClipPtr level = Clip::create(stage_, s, symbol);
    stage_.root().addChild(level);
    for (auto name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "InWind", "CloseBtn"}) need(*level, name, symbol);
    for (int v = 1; v <= t_.views; ++v) {
      std::string label = "a" + std::to_string(v);
      if (level->frameOf(label) != v) {
        problem(symbol + ": view label " + label + " must stand on frame " + std::to_string(v));
        continue;
      }
      level->gotoAndStop(v);
      Clip* view = need(*level, "Clip" + std::to_string(v), symbol + " at " + label);
      if (view) checkView(*view, v);
    }
    level->gotoAndStop(1);
    if (Clip* w = level->child("InWind")) checkWindow(*w);
    return problems_;
  }

 private:
  void problem(const std::string& p) { problems_.push_back(p); }

  Clip* need(Clip& parent, const std::string& path, const std::string& where) {
    Clip* c = parent.find(path);
    if (!c) problem(where + ": no child '" + path + "'");
    return c;
  }

  bool go(Clip& c, const std::string& label, const std::string& where) {
    int f = c.frameOf(label);
    if (f == 0) {
      problem(where + ": no label '" + label + "'");
      return false;
    }
    c.gotoAndStop(f);
    return true;
  }

  void checkView(Clip& view, int v) {
    std::string where = "view " + std::to_string(v) + " (" + view.path() + ")";
    const View& row = t_.viewRows.at(v);
    for (auto& p : row.props)
      if (Clip* c = need(view, p, where)) checkRows(*c, t_.props.at(p), where + ", prop " + p);
    for (auto& p : row.pickups) {
      checkPickup(p, where);
      need(view, p, where);
    }
    for (int k = row.first; k <= row.last; ++k) {
      Clip* spot = need(view, "m" + std::to_string(k), where);
      if (spot) checkSpot(*spot, t_.spots.at(k));
    }
  }

  void checkSpot(Clip& spot, const Spot& s) {
    std::string k = std::to_string(s.k), where = "spot " + k + " (" + spot.path() + ")";
    if (spot.frameOf("a1") != 1 || spot.frameOf("a2") != 2) problem(where + ": needs a1 on frame 1 and a2 on frame 2");
    spot.gotoAndStop(1);
    Clip* thumb = need(spot, "m" + k + "_2", where + " at a1");
    if (thumb && s.thumb) {
      for (auto& st : s.thumb->states) {
        if (!go(*thumb, st.label, where + ", thumbnail")) continue;
        for (auto& c : st.copies) checkPickup(c, where), need(*thumb, c, where + ", thumbnail " + st.label);
        for (auto& c : st.offers) checkPickup(c, where), need(*thumb, c, where + ", thumbnail " + st.label);
        checkSteps(spot, st.then, where + ", thumbnail " + st.label);
      }
      if (go(*thumb, "a1", where + ", thumbnail")) {
        if (s.thumb->sockets) need(*thumb, "s1", where + ", thumbnail a1"), need(*thumb, "s2", where + ", thumbnail a1");
        for (int h = 1; s.thumb->stackItem && h <= 4; ++h)
          need(*thumb, "same" + std::to_string(h), where + ", thumbnail a1");
      }
    }
    spot.gotoAndStop(2);
    if (Clip* inner = need(spot, "m" + k + "_1", where + " at a2")) checkRows(*inner, s.inner, where + ", close-up");
    spot.gotoAndStop(1);
  }

  void checkWindow(Clip& w) {
    std::string where = "inspection window (" + w.path() + ")";
    int pages = t_.pages;
    for (int j = 1; j <= pages; ++j) {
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
    if (!w.hasLabel("empty")) problem(where + ": no label 'empty'");
  }

  void checkRows(Clip& c, const ClipRows& rows, const std::string& where) {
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

  static bool waitsForDrop(const Row& row) {
    using Op = Step::Op;
    for (auto& s : row) {
      if (s.op == Op::Target || s.op == Op::TargetLater || s.op == Op::LockTargetLater || s.op == Op::SocketTarget ||
          s.op == Op::StackTarget)
        return true;
      if (s.op == Op::If && (waitsForDrop(s.then) || waitsForDrop(s.otherwise))) return true;
    }
    return false;
  }

  void checkPickup(const std::string& name, const std::string& where) {
    Pickup p = parsePickupName(name);
    if (!p.valid) problem(where + ": '" + name + "' is not a pickup name (obj<N>_<k>)");
  }

  void checkSteps(Clip& c, const Row& row, const std::string& where) {
    using Op = Step::Op;
    for (auto& s : row) {
      std::string at = where + ", step '" + s.text + "'";
      switch (s.op) {
        case Op::Stop:
        case Op::Play:
          if (!std::all_of(s.s1.begin(), s.s1.end(), ::isdigit) && !c.hasLabel(s.s1)) problem(at + ": no label " + s.s1);
          break;
        case Op::Target:
        case Op::TargetLater:
        case Op::LockTargetLater:
        case Op::Reveal:
        case Op::RevealPlay:
        case Op::Nested:
        case Op::Hide:
        case Op::Show:
          need(c, s.s1, at);
          if ((s.op == Op::Reveal || s.op == Op::RevealPlay) && !c.hasLabel(s.s2)) problem(at + ": no label " + s.s2);
          break;
        case Op::Pickup:
        case Op::PickupFree:
          checkPickup(s.s1, at);
          need(c, s.s1, at);
          break;
        case Op::Hooks:
          if (Clip* p = need(c, s.s1, at)) {
            if (!t_.props.count(s.s2)) problem(at + ": no prop rows named " + s.s2);
            else checkRows(*p, t_.props.at(s.s2), at);
          }
          break;
        case Op::Cycle: {
          auto it = t_.locks.find(s.s1);
          if (it == t_.locks.end()) {
            problem(at + ": no lock " + s.s1 + " in the table");
            break;
          }
          for (int i = 1; i <= it->second.wheels; ++i)
            if (Clip* w = need(c, std::string(1, it->second.form) + std::to_string(i), at);
                w && w->totalFrames() < it->second.wrap - 1)
              problem(at + ": wheel " + w->name() + " shows " + std::to_string(w->totalFrames()) + " frames, needs " +
                      std::to_string(it->second.wrap - 1));
          break;
        }
        case Op::Swap: {
          auto it = t_.swaps.find(s.s1);
          if (it == t_.swaps.end()) problem(at + ": no swap puzzle " + s.s1 + " in the table");
          else
            for (int i = 1; i <= it->second.tiles; ++i) need(c, "m" + std::to_string(i), at);
          break;
        }
        case Op::Special:
          if (s.s1 == "maze") {
            for (auto n : {"rot", "ball", "ball.dd", "rot.g1", "rot.g2", "rot.g3"}) need(c, n, at);
            int points = t_.extra.contains("maze") ? t_.extra["maze"].value("points", 42) : 42;
            for (int i = 1; i <= points; ++i) need(c, "a" + std::to_string(i), at);
          }
          break;
        case Op::Sockets: need(c, "s1", at), need(c, "s2", at); break;
        case Op::SocketTarget:
        case Op::StackTarget: need(c, "hitMc", at); break;
        case Op::StackSockets:
          for (int h = 1; h <= 4; ++h) need(c, "same" + std::to_string(h), at);
          break;
        case Op::If:
          checkSteps(c, s.then, where);
          checkSteps(c, s.otherwise, where);
          break;
        default: break;
      }
    }
  }

  const SceneTable& t_;
  const display::ArtLibrary& art_;
  display::Stage stage_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkScene(const SceneTable& table, const display::ArtLibrary& art) {
  return Checker(table, art).run();
}

}  // namespace game
