#include "display/timers.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace display {

Timers::Id Timers::add(double ms, bool repeat, std::function<void()> fn, bool background) {
  Id id = next_++;
  // A repeating timer of 0 ms would fire forever inside one frame.
  double period = repeat ? std::max(ms, 1.0) : std::max(ms, 0.0);
  timers_[id] = Timer{now_ + period, period, repeat, std::move(fn), background};
  return id;
}

bool Timers::oneShotPending() const {
  return std::any_of(timers_.begin(), timers_.end(), [](auto& kv) { return !kv.second.repeat && !kv.second.background; });
}

double Timers::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (auto& [id, t] : timers_) due = std::min(due, t.due);
  return due;
}

void Timers::runDue(double now, const std::function<void(const std::function<void()>&)>& wrap) {
  now_ = now;
  const double eps = 1e-6;
  for (;;) {
    // Earliest due timer; ties go to the one set first.
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= now + eps && (best == timers_.end() || it->second.due < best->second.due - eps))
        best = it;
    if (best == timers_.end()) return;
    Id id = best->first;
    std::function<void()> fn = best->second.fn;
    if (best->second.repeat) {
      best->second.due += best->second.period;
      // A late repeating timer is not made up: at most one call per frame.
      if (best->second.due <= now + eps) best->second.due = now + best->second.period;
    } else {
      timers_.erase(best);
    }
    wrap(fn);
    (void)id;
  }
}

}  // namespace display
