// Start-up: from a new run of the game to the title screen standing ready, and what memory the
// run holds once it is there. Target: well under the second a player waits for the title.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <malloc.h>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"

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

}  // namespace
