#pragma once
// A clip of the display tree: frames numbered from 1 with labels, named children that the
// art places on frame ranges, a transform, pointer switches, handlers and label hooks.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/events.h"
#include "display/geometry.h"
#include "display/symbol.h"

namespace display {

class Stage;
class Clip;

// The art lacks a child or label that the game names.
class MissingChild : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
using ClipPtr = std::shared_ptr<Clip>;

struct Glow {
  uint32_t color = 0x99FF00;  // RGB
  double alpha = 1, blurX = 15, blurY = 15;
  int quality = 2;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // A clip of `symbol` (or an empty container when null), not yet on any parent.
  static ClipPtr create(Stage& stage, const Symbol* symbol, std::string name = {});
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return name_; }
  const Symbol* symbol() const { return symbol_; }
  const Placement* placement() const { return placement_; }
  Stage& stage() const { return *stage_; }

  // ---- timeline ----
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
  std::string currentLabel() const;       // label of this frame or the last before it
  int frameOf(const std::string& label) const;  // 0 when the clip has no such label
  bool hasLabel(const std::string& label) const { return frameOf(label) > 0; }
  bool isPlaying() const { return playing_; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();  // one frame on and stop
  void prevFrame();

  // ---- label hooks (timing rules in label_hooks.cpp) ----
  void armHook(int frame, std::function<void()> hook);
  void armHook(const std::string& label, std::function<void()> hook);
  void disarmHooks() { hooks_.clear(); }
  bool hasHook(int frame) const { return hooks_.count(frame) > 0; }

  // ---- children ----
  Clip* parent() const { return parent_; }
  Clip* child(const std::string& name) const;  // topmost child of that name
  ClipPtr childPtr(const std::string& name) const;
  Clip* find(const std::string& dottedPath);   // "a.b.c" below this clip
  // The named child, which the art must provide: a missing one throws MissingChild.
  Clip& get(const std::string& name) const;
  ClipPtr getPtr(const std::string& name) const;
  std::string path() const;  // dotted instance names from the stage, for messages
  const std::vector<ClipPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  int childIndex(const Clip* c) const;  // -1 when not a child
  void setChildIndex(Clip* c, int index);
  void toTop(Clip* c) { setChildIndex(c, numChildren() - 1); }
  void addChild(const ClipPtr& c);  // on top; moves it from its former parent
  void addChildAt(const ClipPtr& c, int index);
  void removeChild(Clip* c);
  ClipPtr self() { return shared_from_this(); }

  // ---- transform ----
  double x() const { return tf_.x; }
  double y() const { return tf_.y; }
  double scaleX() const { return tf_.scaleX; }
  double scaleY() const { return tf_.scaleY; }
  double rotation() const { return tf_.rotation; }  // degrees, kept in -180..180
  double alpha() const { return tf_.alpha; }
  bool visible() const { return tf_.visible; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v); setScaleY(v); }
  void setRotation(double deg);
  void setAlpha(double v) { tf_.alpha = v; }
  void setVisible(bool v) { tf_.visible = v; }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  Matrix localMatrix() const;
  Matrix globalMatrix() const;  // local → stage
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }

  // ---- geometry ----
  Rect contentBox() const;          // own picture / text / shape, local coordinates
  Rect bounds(const Clip* space = nullptr) const;  // subtree box in `space` (null: the stage)
  bool shown() const;               // on the stage and visible up the whole chain
  bool hitTestObject(const Clip& other) const;  // bounding boxes overlap; false when either is not shown
  bool hitTestPoint(Point stagePoint) const;    // the stage point lies in the subtree's drawn content

  // ---- pointer ----
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool buttonMode = false;  // hand cursor
  bool tabEnabled = true;
  void addListener(EventType type, const std::string& key, Handler h);
  void removeListener(EventType type, const std::string& key);
  bool hasListener(EventType type, const std::string& key) const;
  bool hasListeners(EventType type) const;
  void dispatch(MouseEvent& e);  // runs this clip's handlers of e.type
  // Clickable: hand cursor and a click handler (attaching twice adds nothing).
  void makeClickable(const std::string& key, Handler h);
  void makeUnclickable(const std::string& key);

  // ---- content ----
  const std::string& text() const { return text_; }
  void setText(const std::string& t) { text_ = t; }
  bool selectable = false;
  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> g) { glow_ = std::move(g); }
  const std::optional<Rect>& mask() const { return mask_; }
  void setMask(std::optional<Rect> m) { mask_ = m; }

  // Free fields that game code hangs on a clip (num, pid, ind, id, nm, Clicked, …).
  double var(const std::string& k, double fallback = 0) const;
  void setVar(const std::string& k, double v) { vars_[k] = v; }
  bool hasVar(const std::string& k) const { return vars_.count(k) > 0; }

  // Runtime internals used by the stage.
  void advanceTimeline();           // one frame of play
  bool pressedLook = false;         // drawn pressed while the pointer holds it
  uint64_t serial() const { return serial_; }

 private:
  friend class Stage;
  Clip(Stage& stage, const Symbol* symbol, std::string name);
  void arrive(int frame);            // frame change + children + hook
  void syncChildren();               // create / remove / animate timeline children
  ClipPtr makeChild(const Placement& p);
  void applyKeys(Clip& c, const Placement& p, int frame);
  void detachFromParent();
  void runHook(int frame);
  static std::string normaliseName(const std::string& s) { return s; }

  Stage* stage_;
  const Symbol* symbol_;
  const Placement* placement_ = nullptr;
  Clip* owner_ = nullptr;  // the parent whose timeline placed this clip
  Clip* parent_ = nullptr;
  std::string name_;
  std::vector<ClipPtr> children_;
  std::unordered_map<int, ClipPtr> placed_;  // placement id → live timeline child
  int frame_ = 1;
  bool playing_ = false;
  Transform tf_;
  bool scripted_ = false;  // code moved it: the timeline's keyframes leave it alone
  std::map<int, std::function<void()>> hooks_;
  int hookDepth_ = 0;
  int pendingFrame_ = 0;
  struct Listener {
    std::string key;
    Handler fn;
  };
  std::map<EventType, std::vector<Listener>> listeners_;
  std::string text_;
  std::optional<Glow> glow_;
  std::optional<Rect> mask_;
  std::map<std::string, double> vars_;
  uint64_t serial_;
};

}  // namespace display
