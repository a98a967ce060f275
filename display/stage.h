#pragma once
// The stage: root of the display tree, the virtual clock that drives timelines, tweens and
// timers, pointer input and the queue of deferred label hooks.
//
// One frame (tick) runs these phases in order, each call as its own dispatch:
//   1. the clock moves on by one frame (1000 / fps ms);
//   2. due timers, earliest first;
//   3. tweens; the ones that ended call their completion callbacks;
//   4. timelines: every clip that plays moves one frame (arrival hooks run);
//   5. per-frame notices (EnterFrame handlers).
// Pointer input arrives between frames. After every dispatch the deferred hooks run
// (see label_hooks.cpp).
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "display/clip.h"
#include "display/sound_sink.h"
#include "display/timers.h"
#include "display/touch_marks.h"
#include "display/tween.h"

namespace display {

class Stage {
 public:
  static constexpr double kWidth = 800, kHeight = 480;

  explicit Stage(double fps = 30);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Clip& root() { return *root_; }
  const ClipPtr& rootPtr() { return root_; }
  double fps() const { return fps_; }
  void setFps(double fps) { fps_ = fps > 0 ? fps : 30; }
  double frameMs() const { return 1000.0 / fps_; }
  double now() const { return now_; }  // virtual ms since the stage began
  uint64_t frameCount() const { return frames_; }
  Timers& timers() { return timers_; }
  Tweener& tweens() { return tweens_; }

  // ---- frames ----
  void tick();
  // How many of the next frames, up to `limit`, would change nothing: no clip plays, no tween
  // runs, nobody listens to the per-frame notice and no timer falls due. A front end that
  // waits for input may let them pass with skipQuietFrames, which moves the clock exactly as
  // that many ticks would.
  uint64_t quietFrames(uint64_t limit) const;
  void skipQuietFrames(uint64_t n);

  // ---- pointer, in stage coordinates ----
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  Point mouse() const { return mouse_; }
  // Where and when (virtual ms) the finger last came down, for the tap ripple.
  Point lastPress() const { return lastPress_; }
  double lastPressAt() const { return lastPressAt_; }
  bool pointerHeld() const { return held_; }
  Clip* hitTarget(Point p);          // the clip that a press here would reach
  // A press that stays down, without wandering, for kHoldMs calls `fn` once with its point.
  static constexpr double kHoldMs = 600, kHoldSlop = 12;
  void onHold(std::function<void(Point)> fn) { hold_ = std::move(fn); }
  TouchMarks& marks() { return marks_; }
  const TouchMarks& marks() const { return marks_; }
  bool handCursorAt(Point p);        // a clickable clip is under the point

  // ---- dispatch ----
  // Every call from outside into game code runs inside a Dispatch, so that hooks armed on the
  // label where their clip stands run after it (rule 3 of the label hooks).
  class Dispatch {
   public:
    explicit Dispatch(Stage& s);
    ~Dispatch() noexcept(false);
   private:
    Stage& s_;
  };
  template <class F>
  void run(F&& f) {
    Dispatch d(*this);
    f();
  }
  void deferHook(Clip& c, int frame);
  // A shown clip is playing towards a frame where it will stop (a looping clip never does).
  bool animating() const;
  bool inDispatch() const { return depth_ > 0; }

  // ---- sound ----
  // Every sound the game asks for goes to the sink (none: silence). A click whose handlers
  // cued nothing of their own cues "button": every tap that does something answers.
  void setSoundSink(SoundSink* sink) { sound_ = sink; }
  SoundSink* soundSink() const { return sound_; }
  void cue(std::string_view event);
  void playSound(std::string_view name);
  void stopAllSounds();  // "stop all sounds"
  int soundStops() const { return soundStops_; }

  uint64_t nextSerial() { return ++serial_; }

 private:
  void flushDeferred();
  void collectPlaying(Clip& c, std::vector<ClipPtr>& out);
  void collectEnterFrame(Clip& c, std::vector<ClipPtr>& out);
  Clip* findTarget(Clip& c, Point p, bool& blocked);
  void bubble(Clip* target, EventType type, Point p);

  double fps_;
  double now_ = 0;
  uint64_t frames_ = 0;
  ClipPtr root_;
  Timers timers_;
  Tweener tweens_;
  int depth_ = 0;
  struct Deferred {
    std::weak_ptr<Clip> clip;
    int frame;
  };
  std::deque<Deferred> deferred_;
  Point mouse_;
  Point lastPress_;
  double lastPressAt_ = -1e9;
  bool held_ = false;
  std::function<void(Point)> hold_;
  Timers::Id holdTimer_ = 0;
  TouchMarks marks_;
  std::weak_ptr<Clip> pressed_;
  std::weak_ptr<Clip> pressedLook_;
  SoundSink* sound_ = nullptr;
  uint64_t cues_ = 0;
  int soundStops_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace display
