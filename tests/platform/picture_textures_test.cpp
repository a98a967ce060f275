// Pictures as textures: every shipped picture can be drawn, each at the exact device size in
// both axes, and the textures stay within their budget.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display/art_library.h"
#include "platform/picture_textures.h"
#include "platform/renderer.h"

namespace {

// A full-box square with a hole in the middle quarter, 100 × 50 units.
const char* kFramed = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 20 100 50" width="100" height="50">
<path d="M10,20 H110 V70 H10 Z M35,32 H85 V58 H35 Z" fill="#204080" fill-rule="evenodd"/></svg>)";

Uint32 alphaAt(SDL_Surface* s, int x, int y) {
  Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  return (px & s->format->Amask) >> s->format->Ashift;
}

struct SoftwareScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareScreen() {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
};

}  // namespace

TEST(PictureTextures, EveryShippedPictureCanBeDrawn) {
  auto art = display::ArtLibrary::load(ESCAPE_ART_DIR);
  SoftwareScreen screen;
  platform::Renderer renderer(screen.r, *art);
  EXPECT_EQ(renderer.checkPictures(), "");
}

TEST(PictureTextures, APictureFillsExactlyTheSizeAskedForInEachAxis) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{100, 50}, Case{300, 60}, Case{40, 90}, Case{257, 143}}) {
    SDL_Surface* s = platform::rasteriseSvg(kFramed, c.w, c.h);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(s->w, c.w);
    EXPECT_EQ(s->h, c.h);
    // The frame reaches every edge and the hole stays in the middle, stretched with the box.
    EXPECT_EQ(alphaAt(s, 0, 0), 255u) << c.w << "x" << c.h;
    EXPECT_EQ(alphaAt(s, c.w - 1, c.h - 1), 255u) << c.w << "x" << c.h;
    EXPECT_EQ(alphaAt(s, c.w / 2, c.h / 2), 0u) << c.w << "x" << c.h;
    EXPECT_FALSE(platform::surfaceOpaque(s));
    SDL_FreeSurface(s);
  }
  std::string solid = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4" width="8" height="4">)"
                      R"(<rect x="0" y="0" width="8" height="4" fill="#336699"/></svg>)";
  SDL_Surface* s = platform::rasteriseSvg(solid, 33, 70);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(platform::surfaceOpaque(s));
  SDL_FreeSurface(s);
}

TEST(PictureTextures, StayWithinTheirBudgetAndKeepWhatIsOnScreen) {
  auto dir = std::filesystem::temp_directory_path() / "escape-picture-budget";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "framed.svg") << kFramed;
  display::Picture a{"a.svg", (dir / "framed.svg").string(), {10, 20, 100, 50}};
  display::Picture b{"b.svg", (dir / "framed.svg").string(), {10, 20, 100, 50}};
  SoftwareScreen screen;
  platform::PictureTextures textures(screen.r, false);
  textures.setBudget(200 * 100 * 4);  // room for one 200 × 100 copy
  ASSERT_NE(textures.get(a, 200, 100, 1), nullptr);
  textures.trim(1);
  EXPECT_EQ(textures.count(), 1u);
  ASSERT_NE(textures.get(a, 200, 100, 2), nullptr);
  ASSERT_NE(textures.get(b, 200, 100, 2), nullptr);
  textures.trim(2);
  EXPECT_EQ(textures.count(), 2u) << "both are on screen in frame 2, over budget or not";
  ASSERT_NE(textures.get(b, 200, 100, 3), nullptr);
  textures.trim(3);
  EXPECT_EQ(textures.count(), 1u) << "a was not drawn in frame 3";
  EXPECT_LE(textures.bytes(), size_t(200 * 100 * 4));
  for (int frame = 4; frame < 40; ++frame) {  // a picture growing frame by frame, as in a zoom
    ASSERT_NE(textures.get(b, 100 + frame, 50 + frame, frame), nullptr);
    textures.trim(frame);
  }
  EXPECT_LE(textures.bytes(), size_t(200 * 100 * 4) + size_t(140 * 90 * 4));
  std::filesystem::remove_all(dir);
}

// With the rasteriser on its own threads: a picture drawn at a new size is first drawn from the
// copy at hand; the exact copy is asked for once the size has come to rest (drawn twice), or at
// once in the first frame after the output's scale changed, since a resize does not move on.
TEST(PictureTextures, AfterARescaleTheFirstFrameAsksForEveryPictureAtItsNewSize) {
  auto dir = std::filesystem::temp_directory_path() / "escape-picture-rescale";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "framed.svg") << kFramed;
  display::Picture a{"a.svg", (dir / "framed.svg").string(), {10, 20, 100, 50}};
  struct Case {
    const char* what;
    bool rescaled;
    int exactAfterOneFrame;  // the width of the copy drawn in the frame after
  } cases[] = {{"a size that may still move", false, 100}, {"after a rescale", true, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoftwareScreen screen;
    platform::PictureTextures textures(screen.r, true);
    ASSERT_NE(textures.get(a, 100, 50, 1), nullptr);
    if (c.rescaled) textures.rescaled();
    const auto* t = textures.get(a, 200, 100, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->w, 100) << "the copy at hand meanwhile";
    textures.startWork();  // the frame is drawn
    while (textures.busy()) SDL_Delay(1);
    textures.collect(2);
    EXPECT_EQ(textures.get(a, 200, 100, 4)->w, c.exactAfterOneFrame);
  }
  std::filesystem::remove_all(dir);
}
