// Label hooks: a callback armed on a clip for one of its frames, run when the clip arrives there.
//
// The game relies on exactly three timing rules:
//  1. A go-to made by any code other than a hook of the same clip runs the arrival hook at
//     once, before the go-to returns.
//  2. A go-to made by a hook of the same clip moves the clip at once, but its arrival hook
//     runs after the current hook has finished; when a hook moves its own clip several times,
//     only the hook of the final frame runs.
//  3. Arming a hook for the frame on which the clip already stands runs that hook once, after
//     the outermost handler that armed it has finished (the end of the current dispatch).
//     Arming it again before then still runs it once.
// A go-to to the frame the clip already stands on is not an arrival: no hook runs.
#include <exception>

#include "display/clip.h"
#include "display/stage.h"

namespace display {

void Clip::arrive(int frame) {
  frame_ = frame;
  if (playing_ && symbol_ && symbol_->stops.count(frame)) playing_ = false;
  syncChildren();
  if (hookDepth_ > 0) {  // rule 2: the last move of the running hook wins
    pendingFrame_ = hooks_.count(frame) ? frame : 0;
    return;
  }
  if (hooks_.count(frame)) runHook(frame);  // rule 1
}

void Clip::runHook(int frame) {
  ClipPtr keep = shared_from_this();  // a hook may remove its own clip
  int next = frame;
  while (next) {
    auto it = hooks_.find(next);
    if (it == hooks_.end() || next != frame_) break;
    std::function<void()> fn = it->second;  // the hook may re-arm itself
    pendingFrame_ = 0;
    ++hookDepth_;
    try {
      fn();
    } catch (...) {
      --hookDepth_;
      pendingFrame_ = 0;
      throw;
    }
    --hookDepth_;
    next = pendingFrame_;
    pendingFrame_ = 0;
  }
}

void Clip::armHook(int frame, std::function<void()> hook) {
  hooks_[frame] = std::move(hook);
  if (frame == frame_) stage_->deferHook(*this, frame);  // rule 3
}

void Clip::armHook(const std::string& label, std::function<void()> hook) {
  int f = frameOf(label);
  if (f > 0) armHook(f, std::move(hook));
}

void Stage::deferHook(Clip& c, int frame) {
  for (auto& d : deferred_)
    if (d.frame == frame && d.clip.lock().get() == &c) return;
  deferred_.push_back({c.weak_from_this(), frame});
  if (depth_ == 0) flushDeferred();  // armed outside any handler: the arming call was the handler
}

void Stage::flushDeferred() {
  ++depth_;
  try {
    while (!deferred_.empty()) {
      Deferred d = deferred_.front();
      deferred_.pop_front();
      ClipPtr c = d.clip.lock();
      // Only a clip still shown on that frame, with a hook there, gets its run.
      if (!c || c->currentFrame() != d.frame || !c->hasHook(d.frame)) continue;
      bool onStage = false;
      for (const Clip* p = c.get(); p; p = p->parent())
        if (p == root_.get()) onStage = true;
      if (!onStage) continue;
      c->runHook(d.frame);
    }
  } catch (...) {
    --depth_;
    deferred_.clear();
    throw;
  }
  --depth_;
}

Stage::Dispatch::Dispatch(Stage& s) : s_(s) { ++s_.depth_; }

Stage::Dispatch::~Dispatch() noexcept(false) {
  if (--s_.depth_ == 0) {
    if (std::uncaught_exceptions() > 0) {
      s_.deferred_.clear();
      return;
    }
    s_.flushDeferred();
  }
}

}  // namespace display
