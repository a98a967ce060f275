/*
 * Moves clips through their frames, keeps their children in step with the art's placements, and
 * answers questions of position, hits and handlers. Frame changes go through arrive, and
 * syncChildren makes, removes or re-poses children by comparing frame_ with each placement's
 * range. placed_ records what the timeline put there while children_ holds the stacking order,
 * lowest first, so code can move a timeline child without the timeline losing track of it. Parents
 * own children through shared pointers; parent_ and owner_ are raw back links that must be cleared
 * by hand.
 */
#include "display/clip.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "display/stage.h"

namespace display {

ClipPtr Clip::create(Stage& stage, const Symbol* symbol, std::string name) {
  ClipPtr c(new Clip(stage, symbol, std::move(name)));
  // Frame 1 is never arrived at, so its children are placed here. makeChild calls create again for
  // nested symbols, which builds the whole subtree.
  c->syncChildren();
  return c;
}

Clip::Clip(Stage& stage, const Symbol* symbol, std::string name)
    : stage_(&stage), symbol_(symbol), name_(std::move(name)), serial_(stage.nextSerial()) {
  if (symbol_) {
    playing_ = symbol_->autoplay && symbol_->frames > 1;
    if (!symbol_->mouse) mouseEnabled = mouseChildren = false;
  }
}

// Children may outlive this clip through pointers held elsewhere, so their raw links back are
// cleared. placed_ needs its own pass because a timeline child moved to another parent still has
// this clip as owner_.
Clip::~Clip() {
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
  for (auto& [id, c] : placed_)
    if (c->owner_ == this) c->owner_ = nullptr;
}

std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string(); }

int Clip::frameOf(const std::string& label) const { return symbol_ ? symbol_->frameOf(label) : 0; }

// ---------------------------------------------------------------- timeline

void Clip::gotoAndStop(int frame) {
  // Set before arrive, so a play or stop called during the arrival is not overwritten here. Going
  // to the current frame only changes playing_; the children are not synced again.
  playing_ = false;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != frame_) arrive(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != frame_) arrive(frame);
}

// A label the art lacks moves nothing; the trace says which (the art tests catch it first).
static int labelFrame(const Clip& c, const std::string& label) {
  int f = c.frameOf(label);
  if (f == 0)
    spdlog::warn("[art] clip '{}' ({}) has no label '{}'", c.name(), c.symbol() ? c.symbol()->name : "-", label);
  return f;
}

void Clip::gotoAndStop(const std::string& label) {
  // Frames count from 1, so 0 can mean "no such label"; in that case playing_ keeps its value too.
  if (int f = labelFrame(*this, label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
  if (int f = labelFrame(*this, label)) gotoAndPlay(f);
}

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) arrive(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) arrive(frame_ - 1);
}

// With three frames and loop set, play runs 1, 2, 3, 1. Without loop, the call after the one that
// reached frame 3 clears playing_ and the clip rests there.
void Clip::advanceTimeline() {
  if (!playing_) return;
  if (frame_ < totalFrames()) {
    arrive(frame_ + 1);
  } else if (symbol_ && symbol_->loop && totalFrames() > 1) {
    arrive(1);
  } else {
    playing_ = false;
  }
}

// ---------------------------------------------------------------- children

Clip* Clip::child(const std::string& name) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name_ == name) return it->get();
  return nullptr;
}

ClipPtr Clip::childPtr(const std::string& name) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name_ == name) return *it;
  return nullptr;
}

Clip* Clip::find(const std::string& path) {
  Clip* c = this;
  size_t start = 0;
  // For "a.b" the first pass looks up "a" and sets start to 2, the second looks up "b" and breaks.
  // The <= lets a trailing dot count as one more, empty name instead of being ignored.
  while (c && start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    c = c->child(seg);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return c;
}

// getPtr throws rather than return null. The reference does not keep the clip alive; children_ or
// another owner must.
Clip& Clip::get(const std::string& name) const { return *getPtr(name); }

ClipPtr Clip::getPtr(const std::string& name) const {
  if (ClipPtr c = childPtr(name)) return c;
  throw MissingChild("the art has no child '" + name + "' in " + path() + " (symbol " +
                     (symbol_ ? symbol_->name : std::string("-")) + ", frame " + std::to_string(frame_) + ")");
}

std::string Clip::path() const {
  std::string p = name_;
  // Stops short of the topmost clip, so its name is left out unless it is the clip asked about.
  for (const Clip* c = parent_; c && c->parent_; c = c->parent_) p = c->name_ + "." + p;
  return p;
}

int Clip::childIndex(const Clip* c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void Clip::setChildIndex(Clip* c, int index) {
  int at = childIndex(c);
  if (at < 0) return;
  // Holds the clip across the erase, which might drop its last reference. The index counts
  // positions after removal: moving A to 1 in A, B, C gives B, A, C.
  ClipPtr keep = children_[at];
  children_.erase(children_.begin() + at);
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + index, keep);
}

void Clip::detachFromParent() {
  if (!parent_) return;
  Clip* p = parent_;
  int at = p->childIndex(this);
  // Cleared before the erase, because the erase may destroy this clip and no member may be touched
  // afterwards. Callers that still need the clip must hold a ClipPtr. placed_ is left alone, so a
  // timeline child removed by code is not made again while its range lasts.
  parent_ = nullptr;
  if (at >= 0) p->children_.erase(p->children_.begin() + at);
}

void Clip::addChild(const ClipPtr& c) { addChildAt(c, numChildren() + (c->parent_ == this ? -1 : 0)); }

void Clip::addChildAt(const ClipPtr& c, int index) {
  if (!c || c.get() == this) return;
  // The argument may refer to a slot in the former parent's children_, which detaching erases, so
  // a copy is taken first. owner_ stays as it was: a timeline child moved elsewhere still follows
  // its keyframes and still goes when its range ends.
  ClipPtr keep = c;
  keep->detachFromParent();
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
}

void Clip::removeChild(Clip* c) {
  if (c && c->parent_ == this) c->detachFromParent();
}

ClipPtr Clip::makeChild(const Placement& p) {
  ClipPtr c = p.kind == Placement::Kind::Clip ? Clip::create(*stage_, p.symbol, p.name)
                                               : ClipPtr(new Clip(*stage_, nullptr, p.name));
  // Points into the symbol's own placement list, so the symbol must outlive the clip and that list
  // must not be reallocated.
  c->placement_ = &p;
  c->owner_ = this;
  c->tf_ = p.base;
  c->tf_.rotation = 0;
  c->setRotation(p.base.rotation);
  // setRotation has just marked the clip as scripted; without this reset applyKeys would skip it
  // and it would never animate.
  c->scripted_ = false;
  if (!p.mouse) c->mouseEnabled = c->mouseChildren = false;
  if (p.mask) c->mask_ = p.mask;
  if (p.kind == Placement::Kind::Text) c->text_ = p.text.value;
  applyKeys(*c, p, frame_);
  return c;
}

// Halfway between keys, In gives 0.25 and Out 0.75. Hold stays at 0, so the earlier key's pose
// lasts until the next key's frame.
static double easeKey(Keyframe::Ease e, double t) {
  switch (e) {
    case Keyframe::Ease::Linear: return t;
    case Keyframe::Ease::In: return t * t;
    case Keyframe::Ease::Out: return 1 - (1 - t) * (1 - t);
    case Keyframe::Ease::Hold: return 0;
  }
  return t;
}

// Finds the last key at or before the frame and the first one after it, then blends the two. Keys
// must be in ascending frame order, since the search stops at the first later one. With x = 0 at
// frame 1 and x = 100 at frame 11, linear easing gives 50 at frame 6. Before the first key the
// base pose holds, and after the last key that key's pose holds.
void Clip::applyKeys(Clip& c, const Placement& p, int frame) {
  if (p.keys.empty() || c.scripted_) return;
  // Values at each key carry on from the base transform and the keys before it.
  Transform at = p.base, next = p.base;
  const Keyframe* prev = nullptr;
  const Keyframe* after = nullptr;
  Transform acc = p.base;
  auto take = [](Transform& t, const Keyframe& k) {
    if (k.x) t.x = *k.x;
    if (k.y) t.y = *k.y;
    if (k.scaleX) t.scaleX = *k.scaleX;
    if (k.scaleY) t.scaleY = *k.scaleY;
    if (k.rotation) t.rotation = *k.rotation;
    if (k.alpha) t.alpha = *k.alpha;
  };
  for (auto& k : p.keys) {
    if (k.frame <= frame) {
      take(acc, k);
      at = acc;
      prev = &k;
    } else {
      // A key sets only the fields it names, so the target starts from the values gathered so far;
      // unnamed fields then blend between equal values and stay still.
      next = acc;
      take(next, k);
      after = &k;
      break;
    }
  }
  Transform out = at;
  if (prev && after && after->frame > prev->frame) {
    double t = easeKey(prev->ease, double(frame - prev->frame) / double(after->frame - prev->frame));
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    out.x = mix(at.x, next.x);
    out.y = mix(at.y, next.y);
    out.scaleX = mix(at.scaleX, next.scaleX);
    out.scaleY = mix(at.scaleY, next.scaleY);
    out.rotation = mix(at.rotation, next.rotation);
    out.alpha = mix(at.alpha, next.alpha);
  }
  // Keys carry no visibility, so what code set is kept. Alpha is different: setAlpha does not mark
  // the clip as scripted, so the next keyed pose overwrites it.
  out.visible = c.tf_.visible;
  c.tf_ = out;
  // Wrapped only after blending, so a turn from 0 to 350 passes through 175 and ends at -10
  // instead of taking the short way round.
  double r = std::fmod(out.rotation, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  c.tf_.rotation = r;
}

// Ranges include both ends. Placement ids must be unique within a symbol, because placed_ finds
// the live child by id alone.
void Clip::syncChildren() {
  if (!symbol_) return;
  const auto& placements = symbol_->children;
  for (size_t order = 0; order < placements.size(); ++order) {
    const Placement& p = placements[order];
    bool inRange = frame_ >= p.first && frame_ <= p.last;
    auto it = placed_.find(p.id);
    if (inRange && it == placed_.end()) {
      ClipPtr c = makeChild(p);
      placed_[p.id] = c;
      // Stack it under the first timeline child that the art places above it.
      int index = numChildren();
      for (int i = 0; i < numChildren(); ++i) {
        const Clip* o = children_[i].get();
        // Children added by code have no owner_ and are passed over. With timeline ids 1 and 5
        // present, a new 3 goes directly below 5.
        if (o->owner_ == this && o->placement_ && o->placement_->id > p.id) {
          index = i;
          break;
        }
      }
      children_.insert(children_.begin() + index, c);
      c->parent_ = this;
    } else if (!inRange && it != placed_.end()) {
      // Keeps the clip alive while it is unlinked. It leaves whatever parent it has now, and is
      // stopped in case other code still holds it; coming back into range makes a fresh clip.
      ClipPtr c = it->second;
      placed_.erase(it);
      c->detachFromParent();
      c->owner_ = nullptr;
      c->playing_ = false;
    } else if (inRange) {
      applyKeys(*it->second, p, frame_);
    }
  }
}

// ---------------------------------------------------------------- transform

void Clip::setX(double v) { tf_.x = v; scripted_ = true; }
// Position, scale and rotation setters mark the clip as scripted, and applyKeys then skips it
// entirely: setting x also freezes keyed rotation and alpha.
void Clip::setY(double v) { tf_.y = v; scripted_ = true; }
void Clip::setPosition(double x, double y) { tf_.x = x; tf_.y = y; scripted_ = true; }
void Clip::setScaleX(double v) { tf_.scaleX = v; scripted_ = true; }
void Clip::setScaleY(double v) { tf_.scaleY = v; scripted_ = true; }

void Clip::setRotation(double deg) {
  // Kept in -180..180 as a displayed rotation is: 270 reads back as -90.
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign, so both directions need folding. The range excludes -180, which becomes
  // 180.
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  if (std::abs(r) < 1e-9) r = 0;
  tf_.rotation = r;
  scripted_ = true;
}

Matrix Clip::localMatrix() const { return Matrix::compose(tf_.x, tf_.y, tf_.scaleX, tf_.scaleY, tf_.rotation); }

Matrix Clip::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent's matrix goes on the left, so the clip's own transform applies first. For a
  // detached clip the result is relative to its topmost ancestor.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

// ---------------------------------------------------------------- geometry

Rect Clip::contentBox() const {
  if (!placement_) return {};
  switch (placement_->kind) {
    case Placement::Kind::Picture: return placement_->picture ? placement_->picture->box : Rect{};
    case Placement::Kind::Text: {
      const auto& s = placement_->text;
      // The box comes from the placement and not from the current text. Without a set height, size
      // 12 gives 15.6, rounded up to 16.
      return {0, 0, s.width, s.height > 0 ? s.height : std::ceil(s.size * 1.3)};
    }
    case Placement::Kind::Shape: return placement_->rect;
    case Placement::Kind::Clip: return {};
  }
  return {};
}

static Rect subtreeBounds(const Clip& c, const Matrix& toSpace) {
  Rect r = toSpace.mapRect(c.contentBox());
  for (auto& ch : c.children()) {
    if (!ch->visible()) continue;
    Matrix m = toSpace * ch->localMatrix();
    Rect b = subtreeBounds(*ch, m);
    // A mask is in its parent's coordinates, so it is mapped with toSpace and not with the child's
    // matrix m.
    if (ch->mask()) b = b.intersected(toSpace.mapRect(*ch->mask()));
    r = r.united(b);
  }
  return r;
}

Rect Clip::bounds(const Clip* space) const {
  Matrix toSpace = globalMatrix();
  if (space) toSpace = space->globalMatrix().inverse() * toSpace;
  Rect b = subtreeBounds(*this, toSpace);
  // subtreeBounds applies only the masks of descendants, so this clip's own is applied here. Masks
  // and visibility of ancestors do not count.
  if (mask_ && parent_) {
    Matrix parentToSpace = parent_->globalMatrix();
    if (space) parentToSpace = space->globalMatrix().inverse() * parentToSpace;
    b = b.intersected(parentToSpace.mapRect(*mask_));
  }
  return b;
}

bool Clip::shown() const {
  const Clip* c = this;
  for (; c; c = c->parent_) {
    if (!c->tf_.visible) return false;
    // Only reaching the stage's root counts, so a detached clip is not shown even when visible.
    // Alpha plays no part.
    if (c == &stage_->root()) return true;
  }
  return false;
}

bool Clip::hitTestObject(const Clip& other) const {
  if (!shown() || !other.shown()) return false;
  return bounds().intersects(other.bounds());
}

static bool pointInSubtree(const Clip& c, const Matrix& toStage, Point p) {
  if (!c.visible()) return false;
  if (c.mask() && c.parent()) {
    Point lp = c.parent()->globalMatrix().inverse().apply(p);
    if (!c.mask()->contains(lp)) return false;
  }
  Rect box = c.contentBox();
  // An empty box means the clip draws nothing itself, but its children are still tried.
  if (!box.empty() && box.contains(toStage.inverse().apply(p))) return true;
  for (auto& ch : c.children())
    if (pointInSubtree(*ch, toStage * ch->localMatrix(), p)) return true;
  return false;
}

// Unlike hitTestObject, this ignores whether ancestors are hidden or the clip is on the stage.
bool Clip::hitTestPoint(Point p) const { return pointInSubtree(*this, globalMatrix(), p); }

// ---------------------------------------------------------------- pointer

void Clip::addListener(EventType type, const std::string& key, Handler h) {
  auto& v = listeners_[type];
  for (auto& l : v)
    if (l.key == key) return;
  v.push_back({key, std::move(h)});
}

void Clip::removeListener(EventType type, const std::string& key) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  std::erase_if(it->second, [&](const Listener& l) { return l.key == key; });
}

bool Clip::hasListener(EventType type, const std::string& key) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const Listener& l) { return l.key == key; });
}

bool Clip::hasListeners(EventType type) const {
  auto it = listeners_.find(type);
  return it != listeners_.end() && !it->second.empty();
}

void Clip::dispatch(MouseEvent& e) {
  auto it = listeners_.find(e.type);
  if (it == listeners_.end()) return;
  // Handlers may add or remove handlers; run the ones attached when the event came.
  std::vector<Listener> now = it->second;
  for (auto& l : now) {
    // Skips a handler that an earlier one removed, while newly added ones wait for the next event.
    // The caller must keep this clip alive throughout, since a handler may detach it.
    if (!hasListener(e.type, l.key)) continue;
    e.currentTarget = this;
    l.fn(e);
  }
}

void Clip::makeClickable(const std::string& key, Handler h) {
  buttonMode = true;
  addListener(EventType::Click, key, std::move(h));
}

void Clip::makeUnclickable(const std::string& key) {
  removeListener(EventType::Click, key);
  // The flag is not counted per key: the hand cursor goes even if Click handlers under other keys
  // remain.
  buttonMode = false;
}

double Clip::var(const std::string& k, double fallback) const {
  auto it = vars_.find(k);
  // A stored 0 is returned as 0; the fallback is only for names never set, and looking one up does
  // not add it.
  return it == vars_.end() ? fallback : it->second;
}

}  // namespace display
