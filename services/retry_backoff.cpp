#include "services/retry_backoff.h"

#include <algorithm>
#include <cmath>

namespace game {

double RetryBackoff::waitAfter(int failures) const {
  if (failures <= 1) return 0;
  // Doubling stops well before the exponent could overflow.
  return std::min(kLongestWaitMs, kFirstWaitMs * std::exp2(std::min(failures - 2, 16)));
}

void RetryBackoff::failed(display::Timers& timers) {
  if (waiting()) return;
  double wait = waitAfter(++failures_);
  if (wait == 0) {
    retry_();
    return;
  }
  // Nothing waits for a retry that may be a minute away: it runs in the background.
  timer_ = timers.setBackgroundTimeout(wait, [this] {
    timer_ = 0;
    retry_();
  });
}

void RetryBackoff::succeeded(display::Timers& timers) {
  cancel(timers);
  failures_ = 0;
}

void RetryBackoff::cancel(display::Timers& timers) {
  timers.clear(timer_);
  timer_ = 0;
}

}  // namespace game
