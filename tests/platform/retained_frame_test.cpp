// A window keeps its last frame and redraws only what changed: every frame of a played level
// must come out exactly as a frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/renderer.h"
#include "support/played_game.h"

namespace {

struct Screen {
  SDL_Surface* surface;
  SDL_Renderer* r;
  Screen(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        r(SDL_CreateSoftwareRenderer(surface)) {}
  ~Screen() {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  // Pixels that differ from the other screen's.
  int differing(const Screen& o) const {
    int n = 0;
    for (int y = 0; y < surface->h; ++y) {
      auto* a = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
      auto* b = static_cast<const Uint32*>(o.surface->pixels) + y * o.surface->pitch / 4;
      for (int x = 0; x < surface->w; ++x) n += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
    }
    return n;
  }
};

}  // namespace

// In a frame texture (an accelerated window), or straight in an output that keeps its pixels
// (the software renderer on the window's surface), where only the areas the renderer names are
// presented: what reaches the screen must equal a frame drawn whole.
TEST(RetainedFrame, EveryPartlyRedrawnFrameEqualsAWholeOne) {
  struct Mode {
    const char* name;
    platform::Renderer::Options options;
  } modes[] = {{"a frame texture", {.retained = true}}, {"the output kept", {.keepsOutput = true}}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    testing_support::PlayedGame game;
    Screen kept(1000, 600), whole(1000, 600), shown(1000, 600);
    const double sx = 1000 / 800.0, sy = 600 / 480.0;
    platform::Renderer retained(kept.r, testing_support::gameArt(), sx, sy, mode.options);
    platform::Renderer full(whole.r, testing_support::gameArt(), sx, sy);
    SDL_SetSurfaceBlendMode(kept.surface, SDL_BLENDMODE_NONE);  // presenting copies
    display::Stage& stage = game.driver().stage();
    int frames = 0, partial = 0, small = 0;
    auto compare = [&](const std::string& where) {
      bool drawn = retained.drawIfChanged(stage);
      full.draw(stage);
      SDL_RenderPresent(kept.r);
      SDL_RenderPresent(whole.r);
      // The screen gets the areas presented, and nothing else.
      long area = 0;
      if (drawn)
        for (const platform::DeviceRect& a : retained.presentAreas()) {
          SDL_Rect r{a.x, a.y, a.w, a.h};
          SDL_BlitSurface(kept.surface, &r, shown.surface, &r);
          area += long(a.w) * a.h;
        }
      ++frames;
      partial += drawn;
      small += drawn && area < 1000L * 600 / 2;
      ASSERT_EQ(kept.differing(whole), 0) << where << ", frame " << frames;
      ASSERT_EQ(shown.differing(whole), 0) << where << ", frame " << frames << ": presented";
    };
    // The loader, the title's twinkles, a level entered, a pickup flying to the panel, a close-up.
    const char* steps[] = {"wait 300", "settle", "tap play_btn", "settle", "tap next_btns", "settle",
                           "tap LevelSelectMc.RArr", "tap LevelSelectMc.RArr", "tap LevelSelectMc.RArr",
                           "tap LevelSelectMc.l1", "settle", "tap SelectionMc.play_btn", "settle",
                           "tap level.RightBtn", "settle", "tap level.Clip2.obj28_0", "settle", "tap level.Clip2.m9", "settle",
                           "tap level.DownBtn"};
    for (const char* step : steps) {
      game.play(step);
      compare(step);
      for (int i = 0; i < 12; ++i) {  // frames of what the step set going
        stage.tick();
        compare(std::string(step) + " and on");
      }
    }
    EXPECT_GT(partial, 20) << "frames that changed were drawn";
    if (mode.options.keepsOutput) EXPECT_GT(small, 10) << "frames that changed little presented little";
  }
}

// After a rescale the old copies stand in; as the sharp ones arrive from the rasterisers, where
// they lie is drawn again, and the frame ends up as one drawn whole at the new scale.
TEST(RetainedFrame, PicturesThatGetSharperAreRedrawnWhereTheyLie) {
  testing_support::PlayedGame game;
  game.play(std::string(testing_support::PlayedGame::kToCarousel) + "tap LevelSelectMc.l4\nsettle\n");
  Screen kept(1000, 600), whole(1000, 600);
  platform::Renderer renderer(kept.r, testing_support::gameArt(), 1, 1, {.background = true, .keepsOutput = true});
  display::Stage& stage = game.driver().stage();
  auto settle = [&] {
    for (int i = 0; i < 20000 && (renderer.rasterising() || renderer.drawIfChanged(stage)); ++i) SDL_Delay(1);
  };
  renderer.draw(stage);
  settle();
  renderer.setScale(1.25, 1.25);
  renderer.draw(stage);
  settle();
  platform::Renderer full(whole.r, testing_support::gameArt(), 1.25, 1.25);
  full.draw(stage);
  SDL_RenderPresent(kept.r);
  SDL_RenderPresent(whole.r);
  EXPECT_EQ(kept.differing(whole), 0);
}
