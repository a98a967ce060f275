// How fast the game does what it does every frame, at start-up and when it saves.
// Targets: a frame of play (tick and draw) well inside the 33 ms of one frame at 30 fps on a
// phone-class core; start-up (art loaded) under a second; a save under the time of a tap.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/offscreen.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "state/progress_record.h"
#include "state/store_database.h"

namespace {

const display::ArtLibrary& art() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& scenes() {
  static auto t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

std::filesystem::path tempDir(const char* name) {
  auto d = std::filesystem::temp_directory_path() / (std::string("escape-bench-") + name);
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

// A game standing in level one's second view, as a player sees it.
struct InLevelOne {
  InLevelOne() : dir(tempDir("frame")), driver(art(), scenes(), {dir.string(), "", "ARM"}, out) {
    driver.run(platform::headless::parseScript(
        "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
        "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\n"
        "tap level.RightBtn\nsettle\n"));
  }
  std::filesystem::path dir;
  std::ostringstream out;
  platform::headless::Driver driver;
};

void BM_ArtLoad(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(display::ArtLibrary::load(ESCAPE_ART_DIR));
}
BENCHMARK(BM_ArtLoad)->Unit(benchmark::kMillisecond);

void BM_FrameTick(benchmark::State& s) {
  InLevelOne game;
  for (auto _ : s) game.driver.stage().tick();
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_FrameDrawSoftware(benchmark::State& s) {
  InLevelOne game;
  platform::Offscreen screen(art());
  std::string error;
  auto file = (game.dir / "frame.png").string();
  screen.shot(game.driver.stage(), file, error);  // pictures rasterised once, as on the first frame
  for (auto _ : s) screen.draw(game.driver.stage());
}
BENCHMARK(BM_FrameDrawSoftware)->Unit(benchmark::kMillisecond);

void BM_LevelOnePlaythrough(benchmark::State& s) {
  std::ifstream in(std::string(ESCAPE_ART_DIR) + "/../tests/scripts/level1_playthrough.script");
  std::stringstream text;
  text << in.rdbuf();
  auto commands = platform::headless::parseScript(text.str());
  for (auto _ : s) {
    auto dir = tempDir("play");
    std::ostringstream out;
    platform::headless::Driver driver(art(), scenes(), {dir.string(), "", "ARM"}, out);
    driver.run(commands);
  }
}
BENCHMARK(BM_LevelOnePlaythrough)->Unit(benchmark::kMillisecond);

void BM_SaveLevelRecord(benchmark::State& s) {
  auto dir = tempDir("save");
  state::StoreDatabase db(dir);
  state::ProgressRecord record(scenes().level[1].record);
  record.bind(db);
  for (int i = 1; i <= 53; i += 2) record.HitProcessArr.set(i, 1);
  record.array = {3, 7, 19, 22};
  for (auto _ : s) record.SAVEFUN();
}
BENCHMARK(BM_SaveLevelRecord)->Unit(benchmark::kMillisecond);

}  // namespace
