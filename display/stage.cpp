/*
 * Moves the clip tree on frame by frame and turns pointer positions into events for its clips.
 * Ticks, presses and releases call handlers inside a Dispatch, and deferred hooks run when the
 * outermost one closes, so nesting decides their moment. Walks that call handlers first gather
 * shared pointers, because a handler may rearrange the tree; hit tests read the children directly.
 * A press leaves weak pointers and a hold timer for the moves and the release that follow.
 */
#include "display/stage.h"

#include <algorithm>
#include <cmath>

namespace display {

Stage::Stage(double fps) : fps_(fps > 0 ? fps : 30) { root_ = Clip::create(*this, nullptr, "stage"); }

Stage::~Stage() {
  deferred_.clear();
  tweens_.stopAll();
  timers_.clearAll();
}

void Stage::tick() {
  ++frames_;
  // Computed from the frame count, not summed, so rounding does not build up: at 30 fps frame 3
  // stands at 100 ms.
  now_ = double(frames_) * 1000.0 / fps_;
  timers_.setNow(now_);
  tweens_.setNow(now_);
  auto wrap = [this](const std::function<void()>& fn) {
    Dispatch d(*this);
    fn();
  };
  timers_.runDue(now_, wrap);
  {
    // This outer Dispatch keeps the depth above zero through the whole update, so hooks armed by
    // one completion callback wait until all tweens have moved. Timers have no such outer one:
    // their hooks run after each callback.
    Dispatch d(*this);
    tweens_.update(now_, wrap);
  }
  std::vector<ClipPtr> playing;
  collectPlaying(*root_, playing);
  for (auto& c : playing) {
    Dispatch d(*this);
    // Asked again here because a clip earlier in the list may have stopped, hidden or removed this
    // one.
    if (c->isPlaying() && c->shown()) c->advanceTimeline();
  }
  std::vector<ClipPtr> listeners;
  collectEnterFrame(*root_, listeners);
  for (auto& c : listeners) {
    Dispatch d(*this);
    MouseEvent e{EventType::EnterFrame, c.get(), c.get(), mouse_.x, mouse_.y};
    c->dispatch(e);
  }
}

namespace {
bool playsToAStop(const Clip& c) {
  if (!c.visible()) return false;
  // A looping clip does not count itself, but its children are still searched.
  if (c.isPlaying() && !(c.symbol() && c.symbol()->loop)) return true;
  for (auto& ch : c.children())
    if (playsToAStop(*ch)) return true;
  return false;
}

bool anyPlaysOrListens(const Clip& c) {
  // Listening counts even on a hidden clip, since tick notifies those too; playing counts only
  // when shown, as in tick.
  if (c.hasListeners(EventType::EnterFrame)) return true;
  if (c.isPlaying() && c.shown()) return true;
  for (auto& ch : c.children())
    if (anyPlaysOrListens(*ch)) return true;
  return false;
}

}  // namespace

uint64_t Stage::quietFrames(uint64_t limit) const {
  if (limit == 0 || depth_ > 0 || !deferred_.empty() || tweens_.active() || anyPlaysOrListens(*root_)) return 0;
  // The frame on which the next timer falls due must run as a tick.
  double due = timers_.nextDue();
  if (std::isinf(due)) return limit;
  // The same tolerance as in Timers::runDue. At 30 fps from frame 0 with a timer due at 100 ms,
  // frames 1 and 2 are quiet and frame 3 must tick.
  const double eps = 1e-6;
  uint64_t n = 0;
  while (n < limit && double(frames_ + n + 1) * 1000.0 / fps_ < due - eps) ++n;
  return n;
}

// Runs no phase at all, so n must not exceed what quietFrames has just returned.
void Stage::skipQuietFrames(uint64_t n) {
  if (n == 0) return;
  frames_ += n;
  now_ = double(frames_) * 1000.0 / fps_;
  timers_.setNow(now_);
  tweens_.setNow(now_);
}

bool Stage::animating() const { return playsToAStop(*root_); }

void Stage::collectPlaying(Clip& c, std::vector<ClipPtr>& out) {
  if (c.isPlaying()) out.push_back(c.self());
  for (auto& ch : c.children()) collectPlaying(*ch, out);
}

void Stage::collectEnterFrame(Clip& c, std::vector<ClipPtr>& out) {
  if (c.hasListeners(EventType::EnterFrame)) out.push_back(c.self());
  for (auto& ch : c.children()) collectEnterFrame(*ch, out);
}

// The topmost visible clip under the point that takes the pointer. A clip with mouse-children
// off takes the events of its whole subtree; mouse-enabled off lets the pointer through to
// whatever lies beneath.
Clip* Stage::findTarget(Clip& c, Point p, bool& blocked) {
  if (!c.visible()) return nullptr;
  // The mask is in the parent's coordinates, so the point is converted by the parent; the root has
  // none and is never masked.
  if (c.mask() && c.parent() && !c.mask()->contains(c.parent()->globalToLocal(p))) return nullptr;
  if (!c.mouseChildren) {
    if (!c.mouseEnabled) return nullptr;
    return c.hitTestPoint(p) ? &c : nullptr;
  }
  const auto& kids = c.children();  // a hit test changes nothing, so no copy
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Clip* t = findTarget(**it, p, blocked)) return t;
  if (c.mouseEnabled) {
    Rect box = c.contentBox();
    if (!box.empty() && box.contains(c.globalToLocal(p))) return &c;
  }
  return nullptr;
}

Clip* Stage::hitTarget(Point p) {
  bool blocked = false;
  return findTarget(*root_, p, blocked);
}

bool Stage::handCursorAt(Point p) {
  for (Clip* c = hitTarget(p); c; c = c->parent())
    if (c->buttonMode && (c->hasListeners(EventType::Click) || c->hasListeners(EventType::Press))) return true;
  return false;
}

void Stage::bubble(Clip* target, EventType type, Point p) {
  if (!target) return;
  std::vector<ClipPtr> path;
  for (Clip* c = target; c; c = c->parent()) path.push_back(c->self());
  MouseEvent e{type, target, target, p.x, p.y};
  for (auto& c : path) c->dispatch(e);
}

void Stage::pointerDown(Point p) {
  Dispatch d(*this);
  mouse_ = p;
  held_ = true;
  lastPress_ = p;
  lastPressAt_ = now_;
  timers_.clear(holdTimer_);
  // Nothing waits for a hold: settling does not wait for it either.
  if (hold_) holdTimer_ = timers_.setBackgroundTimeout(kHoldMs, [this] {
    holdTimer_ = 0;
    if (held_ && hold_) hold_(lastPress_);
  });
  Clip* t = hitTarget(p);
  pressed_ = t ? t->weak_from_this() : std::weak_ptr<Clip>();
  // The clickable clip under the finger looks pressed until release: visible tap feedback.
  for (Clip* c = t; c; c = c->parent())
    if (c->buttonMode) {
      c->pressedLook = true;
      pressedLook_ = c->weak_from_this();
      break;
    }
  bubble(t, EventType::Press, p);
}

void Stage::pointerMove(Point p) {
  mouse_ = p;
  // Measured straight from the press point: a shift of (9, 7) is about 11.4 and keeps the hold,
  // (9, 8) is about 12.04 and ends it until the next press.
  if (holdTimer_ && std::hypot(p.x - lastPress_.x, p.y - lastPress_.y) > kHoldSlop) {
    timers_.clear(holdTimer_);
    holdTimer_ = 0;
  }
}

void Stage::pointerUp(Point p) {
  Dispatch d(*this);
  mouse_ = p;
  held_ = false;
  timers_.clear(holdTimer_);
  holdTimer_ = 0;
  if (auto c = pressedLook_.lock()) c->pressedLook = false;
  pressedLook_.reset();
  Clip* t = hitTarget(p);
  // Release handlers may remove the clip, and t is still read below.
  ClipPtr keep = t ? t->self() : nullptr;
  bubble(t, EventType::Release, p);
  ClipPtr down = pressed_.lock();
  pressed_.reset();
  if (t && down && down.get() == t && t->shown()) {
    bool handled = false;
    // Looked up before the click runs, since a handler may drop its own listener or leave the
    // tree.
    for (Clip* c = t; c && !handled; c = c->parent()) handled = c->hasListeners(EventType::Click);
    uint64_t before = cues_;
    bubble(t, EventType::Click, p);
    if (handled && cues_ == before) cue("button");
  }
}

void Stage::cue(std::string_view event) {
  ++cues_;
  if (sound_) sound_->cue(event);
}

void Stage::playSound(std::string_view name) {
  ++cues_;
  if (sound_) sound_->sound(name);
}

void Stage::stopAllSounds() {
  // Leaves cues_ alone, so a click that only stops sounds still cues "button".
  ++soundStops_;
  if (sound_) sound_->stopAll();
}

}  // namespace display
