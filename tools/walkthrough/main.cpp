// Makes the walkthrough pages (and with --video the videos) of the levels from their
// playthrough scripts:
//   walkthrough-gen --out build/walkthroughs            the pages, quickly
//   walkthrough-gen --out build/walkthroughs --video    the videos too (needs ffmpeg)
//   walkthrough-gen --out build/walkthroughs --hints levels   the steps' table for the Hint button
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <spdlog/spdlog.h>

#include "tools/walkthrough/generate.h"
#include "tools/walkthrough/video.h"

// Parses the options, checks for ffmpeg, loads the art and the scene tables, then prints one line
// per level result. Returns 1 when ffmpeg or the data is missing, whatever --keep-going says.
int main(int argc, char** argv) {
  CLI::App app{"Make the levels' walkthroughs from their playthrough scripts"};
  walkthrough::GenerateOptions o;
  o.scriptsDir = ESCAPE_SCRIPTS_DIR;
  // The build's own folders stand until --art or --levels is given; the folders given then replace
  // them.
  std::vector<std::string> artDirs{ESCAPE_ART_DIR}, levelsDirs{ESCAPE_LEVELS_DIR};
  std::vector<int> levels;
  bool keepGoing = false;
  std::string hintsInto;
  app.add_option("--out", o.outDir, "folder of the walkthroughs")->required();
  app.add_option("--scripts", o.scriptsDir, "folder of the level<N>_playthrough.script files");
  app.add_option("--art", artDirs, "art folder(s)")->check(CLI::ExistingDirectory);
  app.add_option("--levels", levelsDirs, "scene-table folder(s)")->check(CLI::ExistingDirectory);
  app.add_option("--level", levels, "only this level (again for more)")->check(CLI::Range(1, 4));
  app.add_flag("--video", o.video, "make the videos too (with ffmpeg)");
  app.add_option("--hints", hintsInto, "also copy each level's hints.json into this folder's level<N>/ (the game's levels)");
  app.add_flag("--keep-going", keepGoing, "a failed playthrough only warns (its page says so)");
  // Returns from main by itself on a bad option or --help, so nothing below runs with half-read
  // options.
  CLI11_PARSE(app, argc, argv);
  // Copied across when a level was named, so that without --level the default in GenerateOptions
  // stands.
  if (!levels.empty()) o.levels = levels;
  spdlog::set_level(spdlog::level::warn);
  // Asked before the loading and the replays, so a missing ffmpeg ends the run at once.
  if (o.video && !walkthrough::ffmpegFound()) {
    std::fprintf(stderr, "walkthrough-gen: --video needs ffmpeg (make walkthroughs installs it)\n");
    return 1;
  }

  std::unique_ptr<display::ArtLibrary> art;
  game::SceneTables scenes;
  try {
    art = display::ArtLibrary::load(artDirs);
    scenes = game::SceneTables::load(levelsDirs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "walkthrough-gen: %s\n", e.what());
    return 1;
  }
  bool failed = false;
  for (auto& r : walkthrough::generate(*art, scenes, o, std::cerr)) {
    using S = walkthrough::LevelResult::Status;
    std::printf("level %d: ", r.level);
    if (r.status == S::NoPlaythrough) std::printf("no playthrough yet, a page that says so");
    if (r.status == S::Failed) std::printf("FAILED, %s", r.message.c_str());
    if (r.status == S::Made) {
      std::printf("%d steps", r.steps);
      // Whole seconds, cut and not rounded: 125.7 s prints as 2:05. Megabytes are decimal, so
      // 2,500,000 bytes print as 2.5 MB.
      if (r.video) std::printf(", video %d:%02d, %.1f MB", int(r.videoSeconds) / 60, int(r.videoSeconds) % 60, r.videoBytes / 1e6);
    }
    std::printf(" (%.1f s)\n", r.seconds);
    if (r.status == S::Made && !hintsInto.empty()) {
      namespace fs = std::filesystem;
      std::string level = "level" + std::to_string(r.level);
      std::error_code ec;
      // The error_code form reports a failure instead of throwing, so the remaining levels still
      // get their turn. copy_file makes no folders: level<N> must already exist in the target.
      fs::copy_file(fs::path(o.outDir) / level / "hints.json", fs::path(hintsInto) / level / "hints.json",
                    fs::copy_options::overwrite_existing, ec);
      if (ec) std::fprintf(stderr, "walkthrough-gen: cannot copy %s's hints.json: %s\n", level.c_str(), ec.message().c_str());
      failed = failed || bool(ec);
    }
    failed = failed || r.status == S::Failed;
  }
  // Reads as (failed && !keepGoing) ? 1 : 0. A hints.json that could not be copied counts as
  // failed too, and --keep-going covers it as well.
  return failed && !keepGoing ? 1 : 0;
}
