// Text is part of the stage: in a window of any shape it is stretched with the stage, so that it
// covers on the screen what it covers at 800 x 480, stretched the same way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/renderer.h"
#include "support/played_game.h"

namespace {

struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  double w() const { return right - left + 1; }
  double h() const { return bottom - top + 1; }
};

// The text drawn alone on a black screen of w x h; the box of its lit pixels.
Ink inkOf(const display::TextStyle& style, const std::string& text, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  const double sx = w / 800.0, sy = h / 480.0;
  {
    platform::Renderer renderer(r, testing_support::gameArt(), sx, sy);
    platform::DrawList list;
    list.scaleX = sx;
    list.scaleY = sy;
    platform::DrawItem item;
    item.kind = platform::DrawItem::Kind::Text;
    item.style = &style;
    item.text = text;
    item.m = display::Matrix{sx, 0, 0, sy, 200 * sx, 200 * sy};
    item.box = {0, 0, style.width, style.size};
    list.items.push_back(item);
    renderer.execute(list);
    SDL_RenderPresent(r);
  }
  Ink ink;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<const Uint32*>(s->pixels) + y * s->pitch / 4;
    for (int x = 0; x < w; ++x)
      if (((row[x] >> 8) & 0xFF) > 96) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return ink;
}

}  // namespace

TEST(TextStretch, TextCoversWhatItCoversOnTheStageStretchedToTheWindow) {
  struct Case {
    const char* what;
    int w, h;
    display::Align align;
    bool wrap;
  };
  const Case cases[] = {
      {"a phone held sideways", 915, 412, display::Align::Left, false},
      {"a tall desktop window", 1280, 1000, display::Align::Centre, false},
      {"a wide desktop window", 1600, 600, display::Align::Right, false},
      {"wrapped lines in a tall window", 1280, 1000, display::Align::Left, true},
      {"twice the stage", 1600, 960, display::Align::Centre, true},
  };
  for (const Case& c : cases) {
    display::TextStyle style;
    style.font = "Comfortaa-Bold";
    style.size = 22;
    style.color = 0xFFFFFFFF;
    style.align = c.align;
    style.width = 240;
    style.wrap = c.wrap;
    const std::string text = c.wrap ? "Find the key that opens the cabin door" : "Play 0:42";
    Ink stage = inkOf(style, text, 800, 480);
    Ink window = inkOf(style, text, c.w, c.h);
    ASSERT_GT(stage.w(), 20) << c.what;
    const double sx = c.w / 800.0, sy = c.h / 480.0;
    // Within a couple of device pixels of the stage's ink stretched: font sizes are whole pixels.
    const double slackX = 3 + 0.04 * stage.w() * sx, slackY = 3 + 0.04 * stage.h() * sy;
    EXPECT_NEAR(window.w(), stage.w() * sx, slackX) << c.what;
    EXPECT_NEAR(window.h(), stage.h() * sy, slackY) << c.what;
    EXPECT_NEAR(window.left, stage.left * sx, slackX) << c.what;
    EXPECT_NEAR(window.top, stage.top * sy, slackY) << c.what;
  }
}
