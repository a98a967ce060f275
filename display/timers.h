#pragma once
// Repeating and one-shot timers on the stage's virtual clock (milliseconds).
#include <cstdint>
#include <functional>
#include <map>

namespace display {

class Timers {
 public:
  using Id = int;
  Id setTimeout(double ms, std::function<void()> fn) { return add(ms, false, std::move(fn)); }
  Id setInterval(double ms, std::function<void()> fn) { return add(ms, true, std::move(fn)); }
  // A one-shot timer that nothing waits for (a retry minutes away, a device service's own
  // work): oneShotPending() leaves it out.
  Id setBackgroundTimeout(double ms, std::function<void()> fn) { return add(ms, false, std::move(fn), true); }
  void clear(Id id) { timers_.erase(id); }  // unknown ids are ignored
  void clearAll() { timers_.clear(); }
  bool active(Id id) const { return timers_.count(id) > 0; }
  bool oneShotPending() const;
  size_t count() const { return timers_.size(); }
  // When the earliest timer is due (virtual ms); infinity when none is set.
  double nextDue() const;
  // Runs every timer due at `now`, earliest first; `wrap` surrounds each call.
  void runDue(double now, const std::function<void(const std::function<void()>&)>& wrap);
  void setNow(double now) { now_ = now; }

 private:
  struct Timer {
    double due, period;
    bool repeat;
    std::function<void()> fn;
    bool background = false;
  };
  Id add(double ms, bool repeat, std::function<void()> fn, bool background = false);
  std::map<Id, Timer> timers_;
  Id next_ = 1;
  double now_ = 0;
};

}  // namespace display
