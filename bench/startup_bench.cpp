// Start-up: from a new run of the game to the title screen standing ready, and what memory the
// run holds once it is there. Target: well under the second a player waits for the title.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <malloc.h>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/sound_desktop.h"

namespace {

const display::ArtLibrary& startArt() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& startScenes() {
  static auto t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

// Bytes the heap holds now.
long heapBytes() { return static_cast<long>(mallinfo2().uordblks); }

void BM_StartUpToTitle(benchmark::State& s) {
  auto dir = std::filesystem::temp_directory_path() / "escape-bench-startup";
  auto toTitle = platform::headless::parseScript("settle\nexpect screen a2\n");
  startArt();
  startScenes();
  long held = 0;
  for (auto _ : s) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ostringstream out;
    long before = heapBytes();
    platform::headless::Driver driver(startArt(), startScenes(), {dir.string(), "", "ARM"}, out);
    driver.run(toTitle);
    held = std::max(held, heapBytes() - before);
  }
  s.counters["held_KiB"] = double(held) / 1024;
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

// The desktop's sound output on SDL's dummy driver (a device that plays into nothing): the
// device opened and the title's loop decoded, as when the title screen shows. Letting the device
// go again (tens of ms on the dummy driver, after a silence or at the end) is not counted.
void BM_FirstSound(benchmark::State& s) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string* file = startArt().sounds().file("loop_title");
  for (auto _ : s) {
    auto player = std::make_unique<platform::DesktopSoundPlayer>();
    player->loop("loop_title", *file);
    benchmark::DoNotOptimize(player->deviceOpen());
    s.PauseTiming();
    player.reset();
    s.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSound)->Unit(benchmark::kMillisecond);

// Every sound of the art decoded, as after a whole game: the memory the decoded sounds hold.
void BM_EverySoundDecoded(benchmark::State& s) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  size_t bytes = 0;
  for (auto _ : s) {
    auto player = std::make_unique<platform::DesktopSoundPlayer>();
    for (auto& [name, file] : startArt().sounds().files) player->play(name, file);
    bytes = player->decodedBytes();
    s.PauseTiming();
    player.reset();
    s.ResumeTiming();
  }
  s.counters["decoded_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_EverySoundDecoded)->Unit(benchmark::kMillisecond);

}  // namespace
