#pragma once
// What the front end passes on from SDL: pointer input in stage coordinates, the keys the game
// answers and the app's life-cycle events. The stage (800 × 480) is stretched to fill the window exactly in both
// directions, so a window point maps to the stage by scaling each axis on its own.
#include <cstdint>
#include <optional>

#include "display/geometry.h"
#include "device/services.h"

union SDL_Event;

namespace platform {

struct FrontEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Activate, Deactivate, Back, Key, Quit, Resize };
  static constexpr int64_t kMouse = -1;

  FrontEvent() = default;
  explicit FrontEvent(Kind k, display::Point p = {}, int64_t id = kMouse) : kind(k), at(p), pointer(id) {}

  Kind kind = Kind::Quit;
  display::Point at;        // pointer events: stage coordinates
  int64_t pointer = kMouse; // pointer events: the mouse, or the id of the finger
  int width = 0, height = 0;  // Resize: the window's new size
  Key key = Key::Other;       // Key: the keyboard's key

  bool operator==(const FrontEvent&) const = default;
};

struct WindowSize {
  int width = 0, height = 0;
};

// The front-end event an SDL event stands for, if any. `window` is the window's size in the
// units of SDL's mouse coordinates (SDL_GetWindowSize, not the drawable size). Only the left
// mouse button counts; mouse events that SDL makes up from touches are dropped, since the
// touches themselves arrive as finger events.
std::optional<FrontEvent> translate(const SDL_Event& e, WindowSize window);

// Keeps out what the game must not see twice: a second finger while one is down (its down,
// moves and up), and an activate or deactivate that repeats the last one (a minimise may
// arrive as both hidden and minimised, a phone's background as both the app event and the
// window's).
class FrontFilter {
 public:
  bool pass(const FrontEvent& e);

 private:
  std::optional<int64_t> finger_;  // the finger that is down
  std::optional<bool> active_;
};

}  // namespace platform
