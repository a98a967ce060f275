#pragma once
// Timed tweens of a clip's position, scale, rotation and alpha, in seconds of virtual time.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/geometry.h"

namespace display {

class Clip;

enum class Ease { Linear, SineIn, SineOut, SineInOut };
double applyEase(Ease e, double t);

struct TweenTo {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

class Tweener {
 public:
  using Id = int;
  Id to(const std::shared_ptr<Clip>& clip, double seconds, TweenTo target, Ease ease = Ease::Linear,
        std::function<void()> onComplete = {});
  // Moves the clip through the points in turn, at even speed along the path.
  Id along(const std::shared_ptr<Clip>& clip, double seconds, std::vector<Point> path, Ease ease = Ease::Linear,
           std::function<void()> onComplete = {});
  void stop(Id id);
  void stopAll();  // no completion callbacks run
  bool active() const { return !tweens_.empty(); }
  size_t count() const { return tweens_.size(); }
  // Applies every tween at `now` (ms); ends finished ones, calling `wrap(callback)` in start order.
  void update(double now, const std::function<void(const std::function<void()>&)>& wrap);
  void setNow(double now) { now_ = now; }

 private:
  struct Tween {
    Id id;
    std::weak_ptr<Clip> clip;
    double start, duration;
    Ease ease;
    TweenTo from, to;
    std::vector<Point> path;
    std::function<void()> onComplete;
  };
  void apply(Tween& t, double k);
  std::vector<Tween> tweens_;
  Id next_ = 1;
  double now_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace display
