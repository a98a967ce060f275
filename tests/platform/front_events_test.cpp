// SDL events as the front end passes them on: pointer input in stage coordinates, life cycle.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/front_events.h"

using namespace platform;
using Kind = FrontEvent::Kind;

namespace {

// Builds SDL events by hand and checks what the front end makes of them in two stages. translate()
// turns one event and the window size into a FrontEvent, or into nothing when the game is not to
// hear of it. FrontFilter then decides whether such an event passes, and it remembers earlier
// ones, so the order of calls in its tests is part of what they check. The helpers fill in just
// the fields that the cases need.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// SDL puts SDL_TOUCH_MOUSEID into `which` when it made the mouse event from a touch; the default 0
// stands for a real mouse.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The id has to come out again as the
// pointer of the translated event.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  return e;
}

// For a size change data1 and data2 are the new width and height; the other window events here
// leave them at 0.
SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// A `repeat` other than 0 marks the events SDL sends while a key is held down.
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

FrontEvent keyed(platform::Key k) {
  FrontEvent f(FrontEvent::Kind::Key);
  f.key = k;
  return f;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// x and y are in stage units, 800 × 480 for the full window, whatever the window's own size.
FrontEvent at(Kind k, double x, double y, int64_t pointer = FrontEvent::kMouse) {
  return FrontEvent(k, {x, y}, pointer);
}

// The size comes from the event itself: the case below expects 1024 × 600 although the window
// passed in is still 800 × 480.
FrontEvent resized(int w, int h) {
  FrontEvent f(Kind::Resize);
  f.width = w;
  f.height = h;
  return f;
}

}  // namespace

TEST(FrontEvents, TranslateSdlEvents) {
  struct Case {
    const char* what;
    SDL_Event event;
    WindowSize window;
    // Empty when the event must be swallowed.
    std::optional<FrontEvent> expected;
  };
  // In the tall phone window, 720 × 1600, the point 360, 400 becomes 360 × 800 / 720 = 400 and 400
  // × 480 / 1600 = 120. A window of no size would mean a division by zero, so its pointer events
  // must give nothing.
  const Case cases[] = {
      // The stage is stretched, each axis on its own.
      {"mouse down, window of stage size", mouseButton(SDL_MOUSEBUTTONDOWN, 400, 240), {800, 480},
       at(Kind::PointerDown, 400, 240)},
      {"mouse up, double size", mouseButton(SDL_MOUSEBUTTONUP, 1600, 960), {1600, 960}, at(Kind::PointerUp, 800, 480)},
      {"mouse move, tall phone window", mouseMotion(360, 400), {720, 1600}, at(Kind::PointerMove, 400, 120)},
      {"mouse down, wide window", mouseButton(SDL_MOUSEBUTTONDOWN, 1000, 300), {2000, 600},
       at(Kind::PointerDown, 400, 240)},
      {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), {800, 480}, std::nullopt},
      {"mouse in a window of no size", mouseMotion(0, 0), {0, 0}, std::nullopt},
      // Touches come normalised to the window.
      {"finger down", finger(SDL_FINGERDOWN, 0.5f, 0.25f), {1234, 567}, at(Kind::PointerDown, 400, 120, 7)},
      {"finger move", finger(SDL_FINGERMOTION, 1, 1), {1, 1}, at(Kind::PointerMove, 800, 480, 7)},
      {"finger up", finger(SDL_FINGERUP, 0, 0.5f, 3), {800, 480}, at(Kind::PointerUp, 0, 240, 3)},
      {"mouse down made from a touch",
       mouseButton(SDL_MOUSEBUTTONDOWN, 400, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {800, 480}, std::nullopt},
      {"mouse up made from a touch", mouseButton(SDL_MOUSEBUTTONUP, 400, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       {800, 480}, std::nullopt},
      {"mouse move made from a touch", mouseMotion(400, 240, SDL_TOUCH_MOUSEID), {800, 480}, std::nullopt},
      // Life cycle.
      {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), {800, 480}, FrontEvent(Kind::Deactivate)},
      {"hidden", window(SDL_WINDOWEVENT_HIDDEN), {800, 480}, FrontEvent(Kind::Deactivate)},
      {"restored", window(SDL_WINDOWEVENT_RESTORED), {800, 480}, FrontEvent(Kind::Activate)},
      {"shown", window(SDL_WINDOWEVENT_SHOWN), {800, 480}, FrontEvent(Kind::Activate)},
      {"focus lost is not the background", window(SDL_WINDOWEVENT_FOCUS_LOST), {800, 480}, std::nullopt},
      {"phone app to the background", plain(SDL_APP_WILLENTERBACKGROUND), {800, 480}, FrontEvent(Kind::Deactivate)},
      {"phone app to the front", plain(SDL_APP_DIDENTERFOREGROUND), {800, 480}, FrontEvent(Kind::Activate)},
      {"window closed", window(SDL_WINDOWEVENT_CLOSE), {800, 480}, FrontEvent(Kind::Quit)},
      {"quit", plain(SDL_QUIT), {800, 480}, FrontEvent(Kind::Quit)},
      {"size changed", window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 600), {800, 480}, resized(1024, 600)},
      // Keys.
      {"back key", key(SDL_SCANCODE_AC_BACK), {800, 480}, FrontEvent(Kind::Back)},
      // A keyboard's keys are the game's own, not the device's back key.
      {"escape", key(SDL_SCANCODE_ESCAPE), {800, 480}, keyed(platform::Key::Escape)},
      {"backspace", key(SDL_SCANCODE_BACKSPACE), {800, 480}, keyed(platform::Key::Backspace)},
      {"left", key(SDL_SCANCODE_LEFT), {800, 480}, keyed(platform::Key::Left)},
      {"right", key(SDL_SCANCODE_RIGHT), {800, 480}, keyed(platform::Key::Right)},
      {"return", key(SDL_SCANCODE_RETURN), {800, 480}, keyed(platform::Key::Enter)},
      {"keypad enter", key(SDL_SCANCODE_KP_ENTER), {800, 480}, keyed(platform::Key::Enter)},
      {"left held down", key(SDL_SCANCODE_LEFT, 1), {800, 480}, std::nullopt},
      {"up is not answered", key(SDL_SCANCODE_UP), {800, 480}, std::nullopt},
      {"back key held down", key(SDL_SCANCODE_AC_BACK, 1), {800, 480}, std::nullopt},
      {"another key", key(SDL_SCANCODE_SPACE), {800, 480}, std::nullopt},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto got = translate(c.event, c.window);
    // Has to be an ASSERT: with only one side empty, the comparisons below would read an optional
    // without a value.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->kind, c.expected->kind);
    // The finger cases use fractions that a float holds exactly, such as 0.25, so 0.25 × 480 gives
    // 120 with no rounding error.
    EXPECT_DOUBLE_EQ(got->at.x, c.expected->at.x);
    EXPECT_DOUBLE_EQ(got->at.y, c.expected->at.y);
    EXPECT_EQ(got->pointer, c.expected->pointer);
    // Width, height and key are compared for every kind, so an event that does not use them must
    // leave them at their defaults.
    EXPECT_EQ(got->width, c.expected->width);
    EXPECT_EQ(got->height, c.expected->height);
    EXPECT_EQ(got->key, c.expected->key);
  }
}

// The finger that goes down first leads until it is lifted; whatever another finger does in the
// meantime is dropped.
TEST(FrontFilter, OneFingerAtATime) {
  FrontFilter f;
  EXPECT_TRUE(f.pass(at(Kind::PointerDown, 10, 10, 1)));
  EXPECT_FALSE(f.pass(at(Kind::PointerDown, 20, 20, 2))) << "a second finger";
  EXPECT_FALSE(f.pass(at(Kind::PointerMove, 25, 25, 2)));
  EXPECT_TRUE(f.pass(at(Kind::PointerMove, 15, 15, 1)));
  // The lift of the second finger must not end the lead of the first, whose own lift still has to
  // get through on the next line.
  EXPECT_FALSE(f.pass(at(Kind::PointerUp, 25, 25, 2)));
  EXPECT_TRUE(f.pass(at(Kind::PointerUp, 15, 15, 1)));
  EXPECT_TRUE(f.pass(at(Kind::PointerDown, 30, 30, 2))) << "the first is up: the next finger leads";
  // Finger 2 is still down and leading here, so this shows that the mouse passes even during a
  // touch.
  EXPECT_TRUE(f.pass(at(Kind::PointerMove, 30, 30))) << "the mouse is never held back";
}

// A new filter counts as neither active nor inactive, which is why the very first Activate passes.
// After that, a repeat of the last state is dropped.
TEST(FrontFilter, ActivationOnlyWhenItChanges) {
  FrontFilter f;
  EXPECT_TRUE(f.pass(FrontEvent(Kind::Activate))) << "the first one at launch";
  EXPECT_FALSE(f.pass(FrontEvent(Kind::Activate)));
  EXPECT_TRUE(f.pass(FrontEvent(Kind::Deactivate)));
  // Minimising and hiding a window both translate to Deactivate, so two in a row can arrive and
  // the game should hear one.
  EXPECT_FALSE(f.pass(FrontEvent(Kind::Deactivate))) << "minimised after hidden";
  EXPECT_TRUE(f.pass(FrontEvent(Kind::Activate)));
  // Back is no change of activation and passes whatever the state.
  EXPECT_TRUE(f.pass(FrontEvent(Kind::Back)));
}
