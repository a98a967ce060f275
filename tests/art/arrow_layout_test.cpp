// Nothing the player taps, and no clue, lies under a view arrow or under the advertisement
// banner: on every view (with its spots' thumbnails in each of their states) and at every label of
// every close-up, neither the tap boxes of the things the level's rows make tappable nor what is
// drawn of them reach the arrows shown there or the banner's strip. A clue's glyphs read at a
// glance: none is drawn smaller than kGlyphMin stage units.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "platform/picture_textures.h"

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

// The strip the banner covers while it shows (the ad screen places it there, art/README.md).
const Rect kBanner{166, 436, 468, 44};
constexpr double kGlyphMin = 14;

// What a picture draws: the box of its pixels that show (alpha over a quarter), in its own units.
Rect inkBox(const display::Picture& p) {
  static std::map<std::string, Rect> cache;
  if (auto it = cache.find(p.file); it != cache.end()) return it->second;
  Rect ink;
  std::ifstream in(p.file);
  std::stringstream svg;
  svg << in.rdbuf();
  double k = p.box.w * p.box.h > 60000 ? 0.5 : 1;  // big pictures at half a pixel a unit
  int w = std::max(1, static_cast<int>(std::ceil(p.box.w * k)));
  int h = std::max(1, static_cast<int>(std::ceil(p.box.h * k)));
  if (SDL_Surface* raw = platform::rasteriseSvg(svg.str(), w, h)) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int l = w, t = h, r = -1, b = -1;
    for (int y = 0; s && y < s->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x)
        if (row[4 * x + 3] > 64) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
    if (s) SDL_FreeSurface(s);
    if (r >= 0) ink = {p.box.x + l / k, p.box.y + t / k, (r - l + 1) / k, (b - t + 1) / k};
  }
  return cache[p.file] = ink;
}

// What is drawn of c: the ink of every shown picture, filled shape and text of its subtree, box
// by box, in stage coordinates (inside the masks above it).
void drawnBoxes(const Clip& c, std::vector<Rect>& out, std::optional<Rect> mask = {}) {
  if (!c.visible() || c.alpha() <= 0.05) return;
  if (c.mask() && c.parent()) {
    Rect m = c.parent()->globalMatrix().mapRect(*c.mask());
    mask = mask ? mask->intersected(m) : m;
  }
  Rect own;
  if (const display::Placement* p = c.placement()) {
    if (p->kind == display::Placement::Kind::Picture && p->picture) own = inkBox(*p->picture);
    else if (p->kind == display::Placement::Kind::Shape && p->fill) own = p->rect;
    else if (p->kind == display::Placement::Kind::Text && !c.text().empty()) own = c.contentBox();
  }
  if (Rect box = c.globalMatrix().mapRect(own); !box.empty()) {
    if (mask) box = box.intersected(*mask);
    if (!box.empty()) out.push_back(box);
  }
  for (auto& k : c.children()) drawnBoxes(*k, out, mask);
}

std::vector<Rect> drawnBoxes(const Clip& c) {
  std::vector<Rect> out;
  drawnBoxes(c, out);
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

  // A problem: what lies where (the key a known fault is listed by), and the boxes it takes.
  struct Problem {
    std::string what, boxes;
  };

  std::vector<Problem> run() {
    const display::Symbol* s = art().symbol("LevelMClip" + t_.tag);
    if (!s) return {{"no level clip LevelMClip" + t_.tag, ""}};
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
    // The inspection window's pages: no arrow shows over them, the banner may.
    level_->gotoAndStop(1);
    if (Clip* window = level_->child("InWind"))
      for (auto& [j, rows] : t_.pageRows) {
        if (j > window->totalFrames()) continue;
        window->gotoAndStop(j);
        if (Clip* page = window->child("in_" + std::to_string(j)))
          checkRows(*page, rows, {}, "level " + std::to_string(t_.level) + ", page " + std::to_string(j));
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
          overlaps(drawnBoxes(*spot), "the thumbnail's drawing", arrows, at + " at thumbnail " + label);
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
        Rect ink = united(drawnBoxes(k));
        if (!ink.empty() && std::max(ink.w, ink.h) < kGlyphMin)
          problems_.push_back({where + ": clue glyph " + k.symbol()->name + " is too small",
                               " (" + fmt(ink) + ", under " + std::to_string(static_cast<int>(kGlyphMin)) + " units)"});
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
      overlaps(drawnBoxes(*c), n + "'s drawing", arrows, where);
    }
  }

  void overlaps(const std::vector<Rect>& boxes, const std::string& what, const std::vector<std::string>& arrows,
                const std::string& where) {
    std::vector<std::pair<std::string, Rect>> covers{{"the banner", kBanner}};
    for (auto& a : arrows)
      if (Clip* arrow = level_->child(a)) covers.emplace_back(a, arrow->bounds());
    for (auto& [name, cover] : covers)
      for (auto& box : boxes)
        if (Rect o = box.intersected(cover); o.w > 0.5 && o.h > 0.5) {
          problems_.push_back({where + ": " + what + " lies under " + name,
                               " (" + fmt(united(boxes)) + ", " + fmt(box.intersected(cover)) + ")"});
          break;
        }
  }

  static std::string fmt(const Rect& r) {
    auto n = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
  }

  const SceneTable& t_;
  display::Stage stage_;
  display::ClipPtr level_;
  std::vector<Problem> problems_;
};

// Faults of the rooms' art that the rule finds and that the art has not mended yet: each entry
// is the key of one problem exactly as the test words it. Mend the art, then remove its entry; an
// entry that is no longer found is reported so that the list only shrinks.
const std::set<std::string> kKnownFaults = {};

class ArrowLayout : public ::testing::TestWithParam<int> {};

TEST_P(ArrowLayout, NothingTappableOrDrawnOfItLiesUnderAShownArrowOrTheBanner) {
  auto problems = Layout(scenes().level[GetParam()]).run();
  std::string all;
  int count = 0;
  std::set<std::string> found;
  for (auto& p : problems) {
    found.insert(p.what);
    if (kKnownFaults.count(p.what)) continue;
    all += "  " + p.what + p.boxes + "\n";
    ++count;
  }
  EXPECT_EQ(count, 0) << count << " problem(s):\n" << all;
  std::string prefix = "level " + std::to_string(GetParam()) + ",";
  for (auto& k : kKnownFaults)
    if (k.rfind(prefix, 0) == 0 && !found.count(k)) std::cout << "mended, remove from the known faults: " << k << "\n";
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowLayout, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
