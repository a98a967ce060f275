/*
 * Turns SDL events into the game's few front-end events, then drops the ones that would confuse
 * it. translate() keeps no state: it picks by event type, hands pointer, touch, window and key
 * events to the helpers above it, and answers nullopt for what the game ignores. FrontFilter does
 * hold state, the finger that is down and the last active state, so it must see the translated
 * events in the order they arrive.
 */
#include "platform/front_events.h"

#include <SDL.h>

#include "display/stage.h"

namespace platform {

namespace {

using Kind = FrontEvent::Kind;

// Scales each axis by itself: in a window of 1600 × 960 the point (400, 240) becomes (200, 120) on
// the stage. The size check also keeps the division from dividing by zero.
std::optional<FrontEvent> pointer(Kind kind, double x, double y, WindowSize w) {
  if (w.width <= 0 || w.height <= 0) return std::nullopt;  // minimised: nowhere to point
  return FrontEvent(kind, {x * display::Stage::kWidth / w.width, y * display::Stage::kHeight / w.height});
}

std::optional<FrontEvent> finger(Kind kind, const SDL_TouchFingerEvent& t) {
  // t.x and t.y run from 0 to 1 across the window
  return FrontEvent(kind, {t.x * display::Stage::kWidth, t.y * display::Stage::kHeight}, t.fingerId);
}

std::optional<FrontEvent> window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return FrontEvent(Kind::Deactivate);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return FrontEvent(Kind::Activate);
    case SDL_WINDOWEVENT_CLOSE:
      return FrontEvent(Kind::Quit);
    case SDL_WINDOWEVENT_SIZE_CHANGED: {  // RESIZED follows for user resizes only; this comes always
      FrontEvent f(Kind::Resize);
      f.width = w.data1;
      f.height = w.data2;
      return f;
    }
    default:
      return std::nullopt;
  }
}

// The device's back key, and the keyboard's keys that the game answers.
std::optional<FrontEvent> key(SDL_Scancode code) {
  // Each path that reaches the end has set k, so a key event from here never carries Key::Other.
  Key k = Key::Other;
  switch (code) {
    case SDL_SCANCODE_AC_BACK: return FrontEvent(Kind::Back);
    case SDL_SCANCODE_LEFT: k = Key::Left; break;
    case SDL_SCANCODE_RIGHT: k = Key::Right; break;
    case SDL_SCANCODE_ESCAPE: k = Key::Escape; break;
    case SDL_SCANCODE_BACKSPACE: k = Key::Backspace; break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: k = Key::Enter; break;
    default: return std::nullopt;
  }
  FrontEvent f(Kind::Key);
  f.key = k;
  return f;
}

}  // namespace

std::optional<FrontEvent> translate(const SDL_Event& e, WindowSize w) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, e.button.x, e.button.y, w);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return pointer(Kind::PointerMove, e.motion.x, e.motion.y, w);
    case SDL_FINGERDOWN:
      return finger(Kind::PointerDown, e.tfinger);
    case SDL_FINGERMOTION:
      return finger(Kind::PointerMove, e.tfinger);
    case SDL_FINGERUP:
      return finger(Kind::PointerUp, e.tfinger);
    case SDL_KEYDOWN:
      // SDL sends further key-downs while a key is held; only the first one counts as a press.
      if (e.key.repeat) return std::nullopt;
      return key(e.key.keysym.scancode);
    case SDL_APP_WILLENTERBACKGROUND:
      return FrontEvent(Kind::Deactivate);
    case SDL_APP_DIDENTERFOREGROUND:
      return FrontEvent(Kind::Activate);
    case SDL_WINDOWEVENT:
      return window(e.window);
    case SDL_QUIT:
      return FrontEvent(Kind::Quit);
    default:
      return std::nullopt;
  }
}

bool FrontFilter::pass(const FrontEvent& e) {
  switch (e.kind) {
    case Kind::PointerDown:
      if (e.pointer == FrontEvent::kMouse) return true;
      if (finger_) return false;
      finger_ = e.pointer;
      return true;
    case Kind::PointerMove:
      // With no finger down finger_ is empty and equals no id, so a stray move is dropped; the
      // same holds for a stray up below. The mouse is not tracked and passes regardless.
      return e.pointer == FrontEvent::kMouse || e.pointer == finger_;
    case Kind::PointerUp:
      if (e.pointer == FrontEvent::kMouse) return true;
      if (e.pointer != finger_) return false;
      finger_.reset();
      return true;
    case Kind::Activate:
    case Kind::Deactivate: {
      bool active = e.kind == Kind::Activate;
      // active_ starts empty, which equals neither value, so the first event of either kind
      // passes. Hidden followed by minimised then gives one Deactivate.
      if (active_ == active) return false;
      active_ = active;
      return true;
    }
    default:
      return true;
  }
}

}  // namespace platform
