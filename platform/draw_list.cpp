/*
 * Flattens the display tree into draw items in painting order and works out which screen areas
 * differ between two such lists. The tree walk hands alpha, press, glow and mask down to children;
 * the tap ripple goes on top, and then items hidden by opaque ones are dropped. changedAreas
 * depends on DrawItem equality and reach(): a new field that alters the look must join the
 * comparison, and a reach that is too small leaves stale pixels. A separate walk collects pictures
 * from neighbouring labels for drawing ahead.
 */
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"

namespace platform {

using display::Clip;
using display::Matrix;
using display::Placement;
using display::Rect;

namespace {

bool sameGlow(const std::optional<display::Glow>& a, const std::optional<display::Glow>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->color == b->color && a->alpha == b->alpha && a->blurX == b->blurX && a->blurY == b->blurY &&
         a->quality == b->quality;
}

bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// What a clip passes on to its subtree.
struct Inherited {
  double alpha = 1;
  bool pressed = false;
  // Points into the clip that owns the glow, so it is good only during the walk; a nearer glow
  // replaces it rather than adding to it.
  const display::Glow* glow = nullptr;
  std::optional<DeviceRect> clip;
};

class Walk {
 public:
  Walk(DrawList& out) : out_(out) {}

  // The inherited state is taken by value, so what one clip changes reaches its subtree but not
  // its siblings.
  void clip(const Clip& c, const Matrix& parent, Inherited in) {
    if (!c.visible()) return;
    in.alpha *= c.alpha();
    // Alpha multiplies down the tree, so the whole subtree can go: 0.03 inside 0.03 gives 0.0009
    // and is skipped.
    if (in.alpha <= 0.001) return;
    in.pressed = in.pressed || c.pressedLook;
    if (c.glow()) in.glow = &*c.glow();
    if (c.mask()) {
      // The mask is in the parent's coordinates, so it is mapped before the clip's own matrix is
      // applied. Rounding goes outwards: 10.4 to 20.2 becomes x 10, width 11.
      Rect d = parent.mapRect(*c.mask());
      int x0 = int(std::floor(d.x)), y0 = int(std::floor(d.y));
      DeviceRect own{x0, y0, int(std::ceil(d.right())) - x0, int(std::ceil(d.bottom())) - y0};
      if (own.w <= 0 || own.h <= 0) return;  // a mask of no area shows nothing
      if (in.clip) {
        // Nested masks narrow each other; when they do not overlap, the subtree shows nothing.
        int l = std::max(own.x, in.clip->x), t = std::max(own.y, in.clip->y);
        int r = std::min(own.x + own.w, in.clip->x + in.clip->w), b = std::min(own.y + own.h, in.clip->y + in.clip->h);
        if (r <= l || b <= t) return;
        own = {l, t, r - l, b - t};
      }
      in.clip = own;
    }
    Matrix m = parent * c.localMatrix();
    // Own content goes in before the children, so that they paint over it.
    content(c, m, in);
    for (auto& ch : c.children()) clip(*ch, m, in);
  }

 private:
  void content(const Clip& c, const Matrix& m, const Inherited& in) {
    const Placement* p = c.placement();
    if (!p) return;
    DrawItem item;
    item.m = m;
    item.alpha = in.alpha;
    item.pressed = in.pressed;
    if (in.glow) item.glow = *in.glow;
    item.clip = in.clip;
    switch (p->kind) {
      case Placement::Kind::Picture:
        if (!p->picture) return;
        item.kind = DrawItem::Kind::Picture;
        item.picture = p->picture;
        item.box = p->picture->box;
        break;
      case Placement::Kind::Text:
        if (c.text().empty()) return;
        item.kind = DrawItem::Kind::Text;
        // The style stays owned by the placement, so the list must not be used after the placement
        // is gone.
        item.style = &p->text;
        item.text = c.text();
        item.box = c.contentBox();
        break;
      case Placement::Kind::Shape:
        if (!p->fill || (*p->fill >> 24) == 0) return;  // a hit area, not drawn
        item.kind = DrawItem::Kind::Shape;
        item.fill = *p->fill;
        item.box = p->rect;
        break;
      case Placement::Kind::Clip: return;
    }
    out_.items.push_back(std::move(item));
  }

  DrawList& out_;
};

}  // namespace

// Errs on the small side, since a cover that is too large would remove items that still show. Text
// and ripples never count as covers.
std::optional<Rect> opaqueCover(const DrawItem& item, const OpaquePicture& opaque) {
  if (item.alpha < 1 || !item.upright()) return std::nullopt;
  bool solid = (item.kind == DrawItem::Kind::Shape && (item.fill >> 24) == 0xFF) ||
               (item.kind == DrawItem::Kind::Picture && opaque(*item.picture));
  if (!solid) return std::nullopt;
  Rect r = item.m.mapRect(item.box);
  // Pictures are drawn on whole pixels; a partly covered edge pixel does not count.
  double l = std::ceil(r.x), t = std::ceil(r.y), rr = std::floor(r.right()), b = std::floor(r.bottom());
  // Edges round inwards: 10.3 to 20.8 covers only 11 to 20.
  r = {l, t, rr - l, b - t};
  if (item.clip) r = r.intersected(Rect{double(item.clip->x), double(item.clip->y), double(item.clip->w), double(item.clip->h)});
  if (r.empty()) return std::nullopt;
  return r;
}

namespace {

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

// Leaves out what lies off the screen or wholly under an opaque item drawn later.
void dropCovered(std::vector<DrawItem>& items, const OpaquePicture& opaque, const Rect& screen) {
  std::vector<Rect> covers;
  std::vector<bool> keep(items.size(), true);
  // Runs from the top item down, so covers holds only what is painted later than item i. An item
  // must fit inside a single cover; two that hide it only together do not count.
  for (size_t i = items.size(); i-- > 0;) {
    Rect reach = items[i].reach().intersected(screen);
    if (reach.empty()) keep[i] = false;
    for (auto& c : covers)
      if (inside(reach, c)) {
        keep[i] = false;
        break;
      }
    // A dropped item adds no cover, because what it would hide is already hidden by the cover
    // above it or lies off the screen.
    if (!keep[i]) continue;
    if (auto c = opaqueCover(items[i], opaque)) covers.push_back(*c);
  }
  // Closes the gaps in place and keeps the drawing order.
  size_t n = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (keep[i]) {
      if (n != i) items[n] = std::move(items[i]);
      ++n;
    }
  items.resize(n);
}

}  // namespace

// Numbers are compared exactly, and pictures and styles by address, so equal content at another
// address counts as a change.
bool DrawItem::operator==(const DrawItem& o) const {
  return kind == o.kind && sameMatrix(m, o.m) && sameRect(box, o.box) && picture == o.picture && style == o.style &&
         text == o.text && fill == o.fill && alpha == o.alpha && pressed == o.pressed && sameGlow(glow, o.glow) &&
         clip == o.clip;
}

Rect DrawItem::reach() const {
  Rect r;
  switch (kind) {
    case Kind::Ripple: {
      double sx = m.a, sy = m.d;
      // The box holds centre and radius, and the matrix only scales. Centre 100, 50 with radius 20
      // at scale 2 gives x 160, y 60 and 80 by 80 pixels.
      r = {(box.x - box.w) * sx, (box.y - box.w) * sy, 2 * box.w * sx, 2 * box.w * sy};
      break;
    }
    case Kind::Text: {
      // The text may stand out of its box to either side (alignment) and run on below it (wrapping).
      double lines = style && style->wrap ? 40 : 2;
      // One box width is added on each side and one height above. An unwrapped 100 by 20 box at 0,
      // 0 reaches from -100 to 200 across and from -20 to 40 down.
      r = m.mapRect({box.x - box.w, box.y - box.h, box.w * 3, box.h * (lines + 1)});
      break;
    }
    default: r = m.mapRect(box);
  }
  if (glow) {
    double pad = std::max(2.0, glow->blurX) * std::max(m.scaleX(), m.scaleY()) + 2;
    r = {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
  }
  // Applied last, so the mask cuts the glow's margin too.
  if (clip) r = r.intersected(Rect{double(clip->x), double(clip->y), double(clip->w), double(clip->h)});
  return r;
}

namespace {

struct Upcoming {
  std::vector<UpcomingPicture>& out;
  size_t limit;
  std::vector<const display::Picture*> seen;

  void add(const display::Picture& p, const Matrix& m) {
    // A picture is listed once, at the size met first, even if it would appear at several sizes.
    if (out.size() >= limit || std::find(seen.begin(), seen.end(), &p) != seen.end()) return;
    seen.push_back(&p);
    out.push_back({&p, std::max(1, int(std::lround(p.box.w * m.scaleX()))), std::max(1, int(std::lround(p.box.h * m.scaleY())))});
  }
  // What a placement shows when it arrives: its pictures, and those of its symbol's first frame.
  void placement(const Placement& p, const Matrix& parent, int depth) {
    if (!p.base.visible || p.base.alpha <= 0.001) return;
    Matrix m = parent * Matrix::compose(p.base.x, p.base.y, p.base.scaleX, p.base.scaleY, p.base.rotation);
    if (p.kind == Placement::Kind::Picture && p.picture) add(*p.picture, m);
    // The depth limit ends the descent through nested symbols. Only children present from frame 1
    // count, as a newly placed clip shows that frame.
    if (p.kind == Placement::Kind::Clip && p.symbol && depth < 8)
      for (auto& ch : p.symbol->children)
        if (ch.first == 1) placement(ch, m, depth + 1);
  }
  void clip(const Clip& c, const Matrix& parent) {
    if (!c.visible() || out.size() >= limit) return;
    Matrix m = parent * c.localMatrix();
    if (const display::Symbol* s = c.symbol(); s && s->labels.size() > 1) {
      // The frames of the labels on either side of the one the clip stands on.
      int at = c.currentFrame(), here = 0, before = 0, after = 0;
      // With labels met in the order 1, 10, 20 and the clip on frame 12, here is 10, after is 20
      // and before is 1. Zero means there is no such label.
      for (auto& [name, f] : s->labels)
        if (f <= at) here = f;
        else if (!after) after = f;
      for (auto& [name, f] : s->labels)
        if (f < here) before = f;
      // The following label goes first, so it gets its share of the limit before the preceding
      // one.
      for (int frame : {after, before}) {
        if (frame <= 0) continue;
        // Placements already present on the current frame are passed over; only those that would
        // newly appear are collected.
        for (auto& p : s->children)
          if (frame >= p.first && frame <= p.last && !(at >= p.first && at <= p.last)) placement(p, m, 0);
      }
    }
    for (auto& ch : c.children()) clip(*ch, m);
  }
};

}  // namespace

std::vector<UpcomingPicture> upcomingPictures(display::Stage& stage, double sx, double sy, size_t limit) {
  std::vector<UpcomingPicture> out;
  Upcoming{out, limit, {}}.clip(stage.root(), Matrix{sx, 0, 0, sy, 0, 0});
  return out;
}

DrawList buildDrawList(display::Stage& stage, double sx, double sy, const OpaquePicture& opaque) {
  DrawList list;
  list.scaleX = sx;
  list.scaleY = sy;
  Walk(list).clip(stage.root(), Matrix{sx, 0, 0, sy, 0, 0}, {});
  // t runs from 0 to 1 over the ripple's life. After 165 ms it is 0.5, which gives radius 23 and
  // alpha 0.75.
  double t = (stage.now() - stage.lastPressAt()) / kRippleMs;
  if (t >= 0 && t < 1) {
    DrawItem ripple;
    ripple.kind = DrawItem::Kind::Ripple;
    ripple.m = Matrix{sx, 0, 0, sy, 0, 0};
    ripple.box = {stage.lastPress().x, stage.lastPress().y, 10 + 26 * t, 0};
    ripple.alpha = 1 - t * t;
    list.items.push_back(ripple);
  }
  if (opaque) dropCovered(list.items, opaque, {0, 0, display::Stage::kWidth * sx, display::Stage::kHeight * sy});
  return list;
}

std::vector<DeviceRect> changedAreas(const DrawList& before, const DrawList& after, int screenW, int screenH) {
  const auto& a = before.items;
  const auto& b = after.items;
  // The tail stops where the head ended, so no item is matched twice. Going from A B D to A C B D
  // gives head 1 and tail 2, leaving only C as changed.
  size_t n = std::min(a.size(), b.size()), head = 0, tail = 0;
  while (head < n && a[head] == b[head]) ++head;
  while (tail < n - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  std::vector<Rect> rects;
  auto add = [&](const DrawItem& item) {
    Rect r = item.reach();
    // Two pixels of margin on each side, plus one for the fraction that floor takes off the
    // position: x 10.4 with width 5.3 becomes 8 to 19.
    r = Rect{std::floor(r.x) - 2, std::floor(r.y) - 2, std::ceil(r.w) + 5, std::ceil(r.h) + 5}
            .intersected({0, 0, double(screenW), double(screenH)});
    if (!r.empty()) rects.push_back(r);
  };
  for (size_t i = head; i + tail < a.size(); ++i) add(a[i]);
  for (size_t i = head; i + tail < b.size(); ++i) add(b[i]);
  if (rects.size() > 24) {  // much changed: one rectangle around it all
    Rect all;
    for (auto& r : rects) all = all.united(r);
    rects = {all};
  }
  // Join rectangles that overlap (or that cost little more together than apart) until none do.
  for (bool joined = true; joined;) {
    // Each join restarts the search, since the larger rectangle may now touch ones already
    // compared. It ends because every join removes a rectangle.
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        Rect u = rects[i].united(rects[j]);
        // Two 10 by 10 squares with a gap of 2 join, as 220 is below 1.3 times 200; with a gap of
        // 10 the union is 300 and they stay apart.
        if (rects[i].intersects(rects[j]) || u.w * u.h < 1.3 * (rects[i].w * rects[i].h + rects[j].w * rects[j].h)) {
          rects[i] = u;
          rects.erase(rects.begin() + j);
          joined = true;
        }
      }
  }
  std::vector<DeviceRect> out;
  // The edges are whole numbers by now, so the casts lose nothing.
  for (auto& r : rects) out.push_back({int(r.x), int(r.y), int(r.w), int(r.h)});
  return out;
}

}  // namespace platform
