#pragma once
// When a failed ad request is made again. The services answer a request offline at once, so
// retrying every failure at once would hammer them without end: the first retry is at once,
// later ones wait 1 s, 2 s, 4 s … up to a minute, and a success starts over.
#include <functional>

#include "display/timers.h"

namespace game {

class RetryBackoff {
 public:
  static constexpr double kFirstWaitMs = 1000, kLongestWaitMs = 60000;

  explicit RetryBackoff(std::function<void()> retry) : retry_(std::move(retry)) {}
  // A request failed: retry at once or after the wait; nothing when a retry is waiting already.
  void failed(display::Timers& timers);
  // A request succeeded: the next failure is retried at once again.
  void succeeded(display::Timers& timers);
  // A new request is being made anyway: a waiting retry is dropped, the failures still count.
  void cancel(display::Timers& timers);

  bool waiting() const { return timer_ != 0; }
  int failures() const { return failures_; }
  double waitAfter(int failures) const;  // 0 for the first failure

 private:
  std::function<void()> retry_;
  int failures_ = 0;
  display::Timers::Id timer_ = 0;
};

}  // namespace game
