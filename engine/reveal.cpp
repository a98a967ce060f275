#include "engine/reveal.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "display/stage.h"
#include "engine/level_script.h"
#include "engine/room.h"

namespace game {

namespace {
// Finer than any finger and than any thing of a room, so that no thing is passed over.
constexpr double kStep = 5;
constexpr double kMinRadius = 12, kMaxRadius = 60;

bool inside(const display::Clip* c, const display::Clip* ancestor) {
  for (; c; c = c->parent())
    if (c == ancestor) return true;
  return false;
}

bool clickable(const display::Clip& c) {
  return c.buttonMode && (c.hasListeners(display::EventType::Click) || c.hasListeners(display::EventType::Press));
}

// The clip whose handler a tap here reaches, as the stage bubbles it.
display::Clip* answering(display::Stage& stage, display::Point p) {
  for (display::Clip* c = stage.hitTarget(p); c; c = c->parent())
    if (clickable(*c)) return c;
  return nullptr;
}

void clickableAreas(const display::Clip& c, std::vector<display::Rect>& out) {
  if (!c.visible()) return;
  if (clickable(c)) {
    display::Rect b = c.bounds();
    out.push_back({b.x - 1, b.y - 1, b.w + 2, b.h + 2});
    return;  // whatever it holds lies inside these bounds
  }
  for (auto& ch : c.children()) clickableAreas(*ch, out);
}

// Whether `c` lies above the room: in a part of the screen stacked over the one that holds it.
bool covers(const display::Clip& c, const display::Clip& room) {
  if (inside(&c, &room)) return false;
  std::vector<const display::Clip*> roomUp;
  for (const display::Clip* p = &room; p; p = p->parent()) roomUp.push_back(p);
  const display::Clip* below = &c;
  for (const display::Clip* p = c.parent(); p; below = p, p = p->parent()) {
    auto at = std::find(roomUp.begin(), roomUp.end(), p);
    if (at == roomUp.end()) continue;
    if (at == roomUp.begin()) return false;
    // p holds both: the one stacked later is drawn over the other.
    return p->childIndex(below) > p->childIndex(*(at - 1));
  }
  return false;
}

display::Ring ringOver(const std::vector<display::Point>& points, const display::ClipPtr& of) {
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  for (auto& p : points) {
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  }
  display::Point mid{(l + r) / 2, (t + b) / 2};
  // The ring sits where the thing answers, as near the middle of it as that is.
  display::Point at = *std::min_element(points.begin(), points.end(), [&](auto& a, auto& c) {
    return std::hypot(a.x - mid.x, a.y - mid.y) < std::hypot(c.x - mid.x, c.y - mid.y);
  });
  double radius = std::clamp((r - l + b - t + 2 * kStep) / 4, kMinRadius, kMaxRadius);
  return {at, radius, of};
}
}  // namespace

std::vector<display::Ring> Reveal::rings() const {
  std::vector<display::Ring> out;
  LevelScript* L = room_.current();
  if (!L || !L->LevelMC || !L->LevelMC->shown() || room_.lock.locked()) return out;
  // The things of the view or close-up: the view's clip, and the page of the window when open.
  std::vector<const display::Clip*> scope;
  if (room_.views.ZoomMC && room_.views.ZoomMC->shown()) scope.push_back(room_.views.ZoomMC.get());
  if (display::Clip* w = L->LevelMC->child("InWind"); w && w->shown() && room_.window.open()) scope.push_back(w);
  // A thing answers only inside its own bounds: the hit test runs there alone.
  std::vector<display::Rect> areas;
  for (const display::Clip* s : scope) clickableAreas(*s, areas);
  std::map<display::Clip*, std::vector<display::Point>> reached;
  std::vector<display::Clip*> order;
  for (double y = 0; y < display::Stage::kHeight; y += kStep)
    for (double x = 0; x < display::Stage::kWidth; x += kStep) {
      if (std::none_of(areas.begin(), areas.end(), [&](auto& a) { return a.contains({x, y}); })) continue;
      display::Clip* c = answering(room_.stage, {x, y});
      if (!c || std::none_of(scope.begin(), scope.end(), [&](auto* s) { return inside(c, s); })) continue;
      auto& points = reached[c];
      if (points.empty()) order.push_back(c);
      points.push_back({x, y});
    }
  for (display::Clip* c : order) out.push_back(ringOver(reached[c], c->self()));
  const display::ClipPtr& area = room_.drag.HIT.HIT_MOVE_CLIP;
  if (room_.drag.targetTakesDrops() && !reached.count(area.get())) {
    display::Rect b = area->bounds();
    out.push_back({b.centre(), std::clamp((b.w + b.h) / 4, kMinRadius, kMaxRadius), area});
  }
  return out;
}

void Reveal::held(display::Point at) {
  LevelScript* L = room_.current();
  if (!L || !L->LevelMC || room_.drag.DragObject) return;
  // Scenery: the press lies on the view or close-up, nothing answers it and nothing covers the
  // room there (the room's pictures let the finger through to what lies beneath it).
  display::Clip* under = room_.stage.hitTarget(at);
  bool onView = room_.views.ZoomMC && room_.views.ZoomMC->bounds().contains(at);
  if (!onView || answering(room_.stage, at) || (under && covers(*under, *L->LevelMC))) return;
  display::TouchMarks& marks = room_.stage.marks();
  marks.reveal = rings();
  marks.revealAt = room_.stage.now();
}

}  // namespace game
