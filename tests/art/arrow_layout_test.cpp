// Nothing the player taps, and no clue, lies under a view arrow: on every view (with its spots'
// thumbnails in each of their states) and at every label of every close-up, the tap boxes of the
// things the level's rows make tappable stay off the arrows shown there.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"

namespace {

using display::Clip;
using display::Rect;
using game::Row;
using game::SceneTable;
using game::Step;

const display::ArtLibrary& art() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& scenes() {
  static game::SceneTables t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

// What takes a tap inside c: the drawn content of every shown, mouse-enabled clip of its subtree,
// box by box (a thumbnail may take its taps in two areas that leave an arrow's corner out).
void tapBoxes(const Clip& c, std::vector<Rect>& out) {
  if (!c.visible() || !c.mouseEnabled) return;
  if (Rect box = c.globalMatrix().mapRect(c.contentBox()); !box.empty()) out.push_back(box);
  if (c.mouseChildren)
    for (auto& k : c.children()) tapBoxes(*k, out);
}

std::vector<Rect> tapBoxes(const Clip& c) {
  std::vector<Rect> out;
  tapBoxes(c, out);
  return out;
}

Rect united(const std::vector<Rect>& boxes) {
  Rect all;
  for (auto& b : boxes) all = all.united(b);
  return all;
}

// The children a row makes tappable (or turns into a place the ball rolls to), both branches of
// its conditionals, and the props it arms.
void tappable(const SceneTable& t, const Row& row, std::set<std::string>& names,
              std::vector<std::pair<std::string, std::string>>& hooks) {
  for (auto& s : row) {
    for (const char* taps : {"target", "target-later", "lock-target-later", "reveal", "reveal-play", "nested", "pickup",
                             "pickup-free"})
      if (s.is(taps)) names.insert(s.child);
    if (s.is("socket-target") || s.is("stack-target")) names.insert("hitMc");
    if (s.is("sockets")) names.insert({"s1", "s2"});
    if (s.is("stack-sockets"))
      for (int h = 1; h <= 4; ++h) names.insert("same" + std::to_string(h));
    if (s.is("cycle"))
      if (auto it = t.locks.find(s.name); it != t.locks.end())
        for (int i = 1; i <= it->second.wheels; ++i) names.insert(std::string(1, it->second.form) + std::to_string(i));
    if (s.is("swap"))
      if (auto it = t.swaps.find(s.name); it != t.swaps.end())
        for (int i = 1; i <= it->second.tiles; ++i) names.insert("m" + std::to_string(i));
    // A level's own puzzle names the children it drives.
    if (s.is("special") && t.extra.contains(s.name))
      for (auto& n : t.extra[s.name].value("children", nlohmann::json::array())) names.insert(n.get<std::string>());
    if (s.is("hooks")) hooks.emplace_back(s.child, s.name);
    tappable(t, s.then, names, hooks);
    tappable(t, s.otherwise, names, hooks);
  }
}

class Layout {
 public:
  Layout(const SceneTable& t) : t_(t), stage_(art().fps()) {}

  std::vector<std::string> run() {
    const display::Symbol* s = art().symbol("LevelMClip" + t_.tag);
    if (!s) return {"no level clip LevelMClip" + t_.tag};
    level_ = Clip::create(stage_, s, "level");
    stage_.root().addChild(level_);
    for (int v = 1; v <= t_.views; ++v) {
      level_->gotoAndStop(v);
      Clip* view = level_->child("Clip" + std::to_string(v));
      if (!view) continue;
      // The view's arrows as the level's table shows them; Down only while a spot is open.
      std::vector<std::string> arrows;
      const char* names[] = {"", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"};
      for (int i = 1; i <= 4; ++i)
        if (t_.BtnVisibleArray[v][i] == 1) arrows.push_back(names[i]);
      checkView(*view, v, arrows);
    }
    return problems_;
  }

 private:
  void checkView(Clip& view, int v, const std::vector<std::string>& arrows) {
    std::string where = "level " + std::to_string(t_.level) + ", view " + std::to_string(v);
    const game::View& row = t_.viewRows.at(v);
    for (auto& p : row.pickups) check(view, {p}, arrows, where);
    for (int k = row.first; k <= row.last; ++k) {
      Clip* spot = view.child("m" + std::to_string(k));
      if (!spot) continue;
      const game::Spot& sp = t_.spots.at(k);
      std::string at = where + ", spot " + std::to_string(k);
      spot->gotoAndStop(1);
      if (Clip* thumb = spot->child("m" + std::to_string(k) + "_2")) {
        std::vector<std::string> labels{"a1"};
        if (sp.thumb)
          for (auto& st : sp.thumb->states) labels.push_back(st.label);
        for (auto& label : labels) {
          if (!thumb->hasLabel(label)) continue;
          thumb->gotoAndStop(label);
          overlaps(tapBoxes(*spot), "the thumbnail", arrows, at + " at thumbnail " + label);
          if (!sp.thumb) continue;
          for (auto& st : sp.thumb->states)
            if (st.label == label) {
              check(*thumb, st.offers, arrows, at + ", thumbnail " + label);
              std::set<std::string> none;
              std::vector<std::pair<std::string, std::string>> hooks;
              tappable(t_, st.then, none, hooks);
              for (auto& [path, prop] : hooks) checkProp(*spot, path, prop, arrows, at + ", thumbnail " + label);
            }
        }
        thumb->gotoAndStop(1);
      }
      spot->gotoAndStop(2);
      if (Clip* inner = spot->child("m" + std::to_string(k) + "_1")) checkRows(*inner, sp.inner, {"DownBtn"}, at + ", close-up");
      spot->gotoAndStop(1);
    }
  }

  void checkRows(Clip& c, const game::ClipRows& rows, const std::vector<std::string>& arrows, const std::string& where) {
    for (auto& [label, row] : rows.labels) {
      if (!c.hasLabel(label)) continue;
      c.gotoAndStop(label);
      std::set<std::string> names;
      std::vector<std::pair<std::string, std::string>> hooks;
      tappable(t_, row, names, hooks);
      std::string at = where + " at " + label;
      check(c, std::vector<std::string>(names.begin(), names.end()), arrows, at);
      checkClues(c, arrows, at);
      for (auto& [path, prop] : hooks) checkProp(c, path, prop, arrows, at);
    }
  }

  void checkProp(Clip& owner, const std::string& path, const std::string& prop, const std::vector<std::string>& arrows,
                 const std::string& where) {
    Clip* p = owner.find(path);
    auto it = t_.props.find(prop);
    if (p && it != t_.props.end()) checkRows(*p, it->second, arrows, where + ", prop " + prop);
  }

  // The glyphs of a clue (instances of the level's L<tag>Glyph symbols) must read in full.
  void checkClues(Clip& c, const std::vector<std::string>& arrows, const std::string& where) {
    std::string glyph = "L" + t_.tag + "Glyph";
    std::function<void(Clip&)> walk = [&](Clip& k) {
      if (!k.visible()) return;
      if (k.symbol() && k.symbol()->name.rfind(glyph, 0) == 0) {
        overlaps({k.bounds()}, "clue glyph " + k.symbol()->name, arrows, where);
        return;
      }
      for (auto& ch : k.children()) walk(*ch);
    };
    walk(c);
  }

  // A name's tap box. A marker that takes no taps itself is a place the maze's ball stops at: the
  // ball's tap box, standing there.
  void check(Clip& parent, const std::vector<std::string>& names, const std::vector<std::string>& arrows,
             const std::string& where) {
    for (auto& n : names) {
      Clip* c = parent.find(n);
      if (!c || !c->shown()) continue;
      if (Clip* ball = parent.child("ball"); ball && !c->mouseEnabled) {
        display::Point at = c->bounds().centre(), from = ball->localToGlobal({0, 0});
        std::vector<Rect> boxes = tapBoxes(*ball);
        for (auto& b : boxes) b.x += at.x - from.x, b.y += at.y - from.y;
        overlaps(boxes, "the ball at " + n, arrows, where);
        continue;
      }
      overlaps(c->mouseEnabled ? tapBoxes(*c) : std::vector<Rect>{c->bounds()}, n, arrows, where);
    }
  }

  void overlaps(const std::vector<Rect>& boxes, const std::string& what, const std::vector<std::string>& arrows,
                const std::string& where) {
    for (auto& a : arrows) {
      Clip* arrow = level_->child(a);
      if (!arrow) continue;
      Rect ab = arrow->bounds();
      for (auto& box : boxes)
        if (box.intersects(ab)) {
          problems_.push_back(where + ": " + what + " (" + fmt(united(boxes)) + ") lies under " + a + " (" +
                              fmt(box.intersected(ab)) + ")");
          break;
        }
    }
  }

  static std::string fmt(const Rect& r) {
    auto n = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
  }

  const SceneTable& t_;
  display::Stage stage_;
  display::ClipPtr level_;
  std::vector<std::string> problems_;
};

class ArrowLayout : public ::testing::TestWithParam<int> {};

TEST_P(ArrowLayout, NothingTappableLiesUnderAShownArrow) {
  auto problems = Layout(scenes().level[GetParam()]).run();
  std::string all;
  for (auto& p : problems) all += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowLayout, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
