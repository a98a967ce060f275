// What drawing costs: the heaviest scene (level one's maze close-up, over its view) redrawn in
// full at three window sizes beside the floor of one 800 × 480 texture stretched to the same
// size; the first frame after a resize; a frame that finds nothing changed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"

namespace {

const display::ArtLibrary& art() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& scenes() {
  static auto t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

struct InTheMaze {
  explicit InTheMaze(bool open = true) : dir(std::filesystem::temp_directory_path() / "escape-bench-maze"),
                                         driver(art(), scenes(), {dir.string(), "", "ARM"}, out) {
    std::string walk =
        "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
        "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\n"
        "tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n";
    if (open) walk += "tap level.Clip3.m16\nsettle\ntap level.Clip3.m16.m16_1.ClickMc\nsettle\n";
    driver.run(platform::headless::parseScript(walk + "wait 1000\n"));
  }
  std::filesystem::path dir;
  std::ostringstream out;
  platform::headless::Driver driver;
};

const int kSizes[][2] = {{800, 480}, {1600, 960}, {2560, 1440}};

void BM_MazeFrame(benchmark::State& s) {
  InTheMaze game;
  platform::Offscreen screen(art(), int(s.range(0)), int(s.range(1)));
  screen.draw(game.driver.stage());  // pictures rasterised, as after the first frame
  screen.draw(game.driver.stage());
  for (auto _ : s) screen.draw(game.driver.stage());
}
BENCHMARK(BM_MazeFrame)->Args({800, 480})->Args({1600, 960})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// Level one's item window (the rolled note, taken and tapped in the panel), the heaviest screen
// to redraw in full: the room under a translucent layer as large as the window, the page on it.
struct InTheItemWindow {
  InTheItemWindow() : dir(std::filesystem::temp_directory_path() / "escape-bench-item-window"),
                      driver(art(), scenes(), {dir.string(), "", "ARM"}, out) {
    std::filesystem::remove_all(dir);
    std::ifstream in(std::string(ESCAPE_ART_DIR) + "/../tests/scripts/level1_playthrough.script");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<platform::headless::Command> walk;
    for (auto& c : platform::headless::parseScript(text.str())) {
      if (c.name == "shot" || c.name == "expect" || c.name == "expect-clip") continue;
      walk.push_back(c);
      if (c.name == "inspect") break;
    }
    driver.run(walk);
    driver.run(platform::headless::parseScript("settle\nwait 1000\n"));
  }
  std::filesystem::path dir;
  std::ostringstream out;
  platform::headless::Driver driver;
};

void BM_ItemWindowFrame(benchmark::State& s) {
  InTheItemWindow game;
  platform::Offscreen screen(art(), int(s.range(0)), int(s.range(1)));
  screen.draw(game.driver.stage());
  screen.draw(game.driver.stage());
  for (auto _ : s) screen.draw(game.driver.stage());
}
BENCHMARK(BM_ItemWindowFrame)->Args({800, 480})->Args({1600, 960})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The floor: one 800 × 480 texture stretched over the whole picture, as the bare window draws.
void BM_BareFrame(benchmark::State& s) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, int(s.range(0)), int(s.range(1)), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(src, nullptr, 0xFF336699);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
  for (auto _ : s) {
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
  }
  SDL_DestroyTexture(t);
  SDL_FreeSurface(src);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_BareFrame)->Args({800, 480})->Args({1600, 960})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The frame right after the window went from 1600 × 960 to 2560 × 1440 or back: the old
// textures drawn scaled while the new ones are rasterised on the side.
void BM_FirstFrameAfterResize(benchmark::State& s) {
  InTheMaze game(false);
  platform::Offscreen screen(art(), 2560, 1440, true);
  platform::Renderer& r = screen.renderer();
  bool big = false;
  r.setScale(2, 2);
  screen.draw(game.driver.stage());
  for (auto _ : s) {
    s.PauseTiming();
    screen.draw(game.driver.stage());
    // Until the last size's copies have all arrived: the new size's frame draws them scaled.
    while (r.rasterising() || r.drawIfChanged(game.driver.stage())) SDL_Delay(1);
    big = !big;
    r.setScale(big ? 3.2 : 2, big ? 3 : 2);
    s.ResumeTiming();
    screen.draw(game.driver.stage());
  }
}
BENCHMARK(BM_FirstFrameAfterResize)->Unit(benchmark::kMillisecond)->Iterations(6);

// From a resize from 1600 × 960 to 2560 × 1440 until every picture on screen is sharp again,
// drawn as the window draws (into an output that keeps its pixels, what got sharper again):
// the first frame, then a frame every millisecond taking in what the rasterisers finished.
void BM_SharpAfterResize(benchmark::State& s) {
  InTheMaze game(false);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 2560, 1440, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
  platform::Renderer r(sdl, art(), 2, 2, {.background = true, .keepsOutput = true});
  for (auto _ : s) {
    s.PauseTiming();
    r.setScale(2, 2);
    r.draw(game.driver.stage());
    while (r.rasterising() || r.drawIfChanged(game.driver.stage())) SDL_Delay(1);
    s.ResumeTiming();
    r.setScale(3.2, 3);
    r.draw(game.driver.stage());
    while (r.rasterising() || r.drawIfChanged(game.driver.stage())) SDL_Delay(1);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(out);
}
BENCHMARK(BM_SharpAfterResize)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

// A still screen: the tree walked and compared, nothing drawn.
void BM_UnchangedFrame(benchmark::State& s) {
  InTheMaze game(false);
  platform::Offscreen screen(art(), 800, 480);
  screen.renderer().drawIfChanged(game.driver.stage());
  for (auto _ : s) benchmark::DoNotOptimize(screen.renderer().drawIfChanged(game.driver.stage()));
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The first frame of level one's second view, the window standing on the first view before:
// range(0) = 1 when the still first view had its upcoming pictures rasterised on the side.
void BM_FirstFrameOfTheNextView(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "escape-bench-next-view";
    std::ostringstream out;
    platform::headless::Driver driver(art(), scenes(), {dir.string(), "", "ARM"}, out);
    driver.run(platform::headless::parseScript(
        "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
        "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\nwait 1000\n"));
    platform::Offscreen screen(art(), 1600, 960, true);
    platform::Renderer& r = screen.renderer();
    screen.draw(driver.stage());
    while (r.rasterising()) SDL_Delay(1);
    if (s.range(0)) {  // as the window does while it stands still: ask, then take in what arrives
      r.prepareUpcoming(driver.stage());
      while (r.rasterising()) {
        SDL_Delay(1);
        r.drawIfChanged(driver.stage());
      }
      r.drawIfChanged(driver.stage());
    }
    driver.run(platform::headless::parseScript("tap level.RightBtn\nsettle\n"));
    s.ResumeTiming();
    screen.draw(driver.stage());
  }
}
BENCHMARK(BM_FirstFrameOfTheNextView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
