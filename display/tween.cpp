/*
 * Moves clips over virtual time by blending from values captured at the start towards a target, or
 * along a list of points. New tweens start at the clock last given by setNow or update, and each
 * update places the clips first and runs completion callbacks afterwards. Tweens hold their clips
 * weakly, so they do not keep a removed clip alive.
 */
#include "display/tween.h"

#include <cmath>

#include "display/clip.h"

namespace display {

double applyEase(Ease e, double t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * M_PI / 2);
    case Ease::SineOut: return std::sin(t * M_PI / 2);
    case Ease::SineInOut: return -(std::cos(M_PI * t) - 1) / 2;
  }
  return t;
}

Tweener::Id Tweener::to(const std::shared_ptr<Clip>& clip, double seconds, TweenTo target, Ease ease,
                        std::function<void()> onComplete) {
  Tween t{next_++, clip, now_, seconds * 1000.0, ease, {}, target, {}, std::move(onComplete)};
  // Start values are captured just for the properties the target sets; apply relies on this when
  // it reads from wherever to has a value.
  if (target.x) t.from.x = clip->x();
  if (target.y) t.from.y = clip->y();
  if (target.scaleX) t.from.scaleX = clip->scaleX();
  if (target.scaleY) t.from.scaleY = clip->scaleY();
  if (target.rotation) t.from.rotation = clip->rotation();
  if (target.alpha) t.from.alpha = clip->alpha();
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

Tweener::Id Tweener::along(const std::shared_ptr<Clip>& clip, double seconds, std::vector<Point> path, Ease ease,
                           std::function<void()> onComplete) {
  // The current position becomes the first point, so a path tween has a non-empty path even for an
  // empty list; apply tells the two kinds apart by this.
  path.insert(path.begin(), Point{clip->x(), clip->y()});
  Tween t{next_++, clip, now_, seconds * 1000.0, ease, {}, {}, std::move(path), std::move(onComplete)};
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

void Tweener::stop(Id id) {
  std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweener::stopAll() {
  tweens_.clear();
  // Lets an update in progress notice the stop and drop callbacks it has already collected.
  ++generation_;
}

static double lerp(double a, double b, double k) { return a + (b - a) * k; }

void Tweener::apply(Tween& t, double k) {
  auto c = t.clip.lock();
  if (!c) return;
  double e = applyEase(t.ease, k);
  if (!t.path.empty()) {
    double total = 0;
    for (size_t i = 1; i < t.path.size(); ++i)
      total += std::hypot(t.path[i].x - t.path[i - 1].x, t.path[i].y - t.path[i - 1].y);
    double want = total * e;
    Point p = t.path.back();
    // Walks the segments until the wanted distance is used up. For (0, 0), (30, 0), (30, 40) the
    // total is 70; at half way 35 is wanted, the first segment takes 30, and 5 of the next 40
    // gives (30, 5).
    for (size_t i = 1; i < t.path.size(); ++i) {
      double seg = std::hypot(t.path[i].x - t.path[i - 1].x, t.path[i].y - t.path[i - 1].y);
      if (want <= seg || i + 1 == t.path.size()) {
        // A segment of no length jumps to its end, avoiding a division by zero; the cap at 1 stops
        // rounding from overshooting the last point.
        double f = seg > 0 ? std::min(1.0, want / seg) : 1.0;
        p = {lerp(t.path[i - 1].x, t.path[i].x, f), lerp(t.path[i - 1].y, t.path[i].y, f)};
        break;
      }
      want -= seg;
    }
    c->setPosition(p.x, p.y);
    return;
  }
  if (t.to.x) c->setX(lerp(*t.from.x, *t.to.x, e));
  if (t.to.y) c->setY(lerp(*t.from.y, *t.to.y, e));
  if (t.to.scaleX) c->setScaleX(lerp(*t.from.scaleX, *t.to.scaleX, e));
  if (t.to.scaleY) c->setScaleY(lerp(*t.from.scaleY, *t.to.scaleY, e));
  // Rotation runs through the raw degrees so that 90 → 180 → 270 turns the short way it was asked to.
  if (t.to.rotation) c->setRotation(lerp(*t.from.rotation, *t.to.rotation, e));
  if (t.to.alpha) c->setAlpha(lerp(*t.from.alpha, *t.to.alpha, e));
}

void Tweener::update(double now, const std::function<void(const std::function<void()>&)>& wrap) {
  now_ = now;
  // Callbacks wait until the loop ends, since one that starts or stops a tween would invalidate
  // the iterator.
  std::vector<std::function<void()>> done;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    // A duration of zero or less finishes on the first update.
    double k = it->duration <= 0 ? 1.0 : (now - it->start) / it->duration;
    if (k >= 1.0 - 1e-9) {
      // Applied at exactly 1, so the clip lands on its target even when the last frame comes late.
      apply(*it, 1.0);
      if (it->onComplete) done.push_back(std::move(it->onComplete));
      it = tweens_.erase(it);
    } else {
      apply(*it, std::max(0.0, k));
      ++it;
    }
  }
  // A callback that stops every tween also cancels the callbacks of tweens that ended with it.
  uint64_t gen = generation_;
  for (auto& fn : done) {
    if (generation_ != gen) break;
    wrap(fn);
  }
}

}  // namespace display
