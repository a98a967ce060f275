/*
 * Turns each level's playthrough script into a folder holding a page, a manifest, a hint table and
 * perhaps a video, then writes the index over the levels asked for. A script is parsed and
 * replayed by the recorder, and the resulting walkthrough feeds the three text files. The manifest
 * of the previous run links one run to the next: its fingerprint decides whether an old video may
 * stay. A level that has no script or throws still gets a page, and its status tells the index
 * which kind it is.
 */
#include "tools/walkthrough/generate.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/walkthrough/manifest.h"
#include "tools/walkthrough/page.h"
#include "tools/walkthrough/playthrough.h"
#include "tools/walkthrough/recorder.h"
#include "tools/walkthrough/video.h"

namespace walkthrough {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* kVideo = "walkthrough.mp4";
const char* kManifest = "walkthrough.json";
const char* kHints = "hints.json";

// A failure to create the folder is not reported by itself; it shows when the stream cannot open,
// which makes the result false.
bool writeText(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  return bool(out);
}

// A file that is absent reads as an empty string, which makeLevel relies on for the manifest on a
// first run.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What an earlier run left: pictures of another replay must not linger beside the new page.
void clearLevel(const fs::path& dir, bool keepVideo) {
  // The error code keeps these calls from throwing, and removing what is not there is no error, so
  // this also works on a folder that was never made.
  std::error_code ec;
  for (const char* sub : {"shots", "items", "rows", "clues"}) fs::remove_all(dir / sub, ec);
  fs::remove(dir / "index.html", ec);
  fs::remove(dir / kManifest, ec);
  fs::remove(dir / kHints, ec);
  if (!keepVideo) fs::remove(dir / kVideo, ec);
}

// Handles one level from script to result. Exceptions from parsing, recording or writing are
// caught inside, so one bad level does not stop the loop in generate.
LevelResult makeLevel(const display::ArtLibrary& art, const game::SceneTables& scenes, const GenerateOptions& o,
                      int level, std::ostream& log) {
  auto started = std::chrono::steady_clock::now();
  LevelResult r;
  r.level = level;
  fs::path dir = fs::path(o.outDir) / ("level" + std::to_string(level));
  fs::path script = fs::path(o.scriptsDir) / ("level" + std::to_string(level) + "_playthrough.script");
  auto took = [&] { r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };

  if (!fs::exists(script)) {
    clearLevel(dir, false);
    writeText(dir / "index.html", missingPage(roomName(level), ""));
    r.status = LevelResult::Status::NoPlaythrough;
    took();
    return r;
  }
  // Must be read before clearLevel, which deletes the manifest it comes from.
  std::string oldVideo = videoFingerprint(readText(dir / kManifest));
  try {
    Playthrough p = parsePlaythrough(readText(script), script.string());
    // When a new video is to be made the old one goes now; otherwise it stays until its
    // fingerprint can be compared with the new replay's.
    clearLevel(dir, !o.video);
    RecordOptions ro;
    ro.level = level;
    ro.room = roomName(level);
    ro.outDir = dir.string();
    Walkthrough w;
    std::optional<Video> video;
    if (o.video) {
      fs::create_directories(dir);
      // Frames go to a temporary file first, because the chapters need each step's time in the
      // video, known only once the recording is over. writeChapters then makes the final file from
      // it.
      fs::path raw = dir / "walkthrough.frames.mp4";
      VideoEncoder encoder(raw.string(), 800, 480, ro.fps);
      ro.video = &encoder;
      w = record(art, scenes, p, ro);
      std::string error;
      if (!encoder.finish(error)) throw std::runtime_error(error);
      std::vector<Chapter> chapters;
      for (auto& s : w.steps) chapters.push_back({s.videoAt, stepHeading(s)});
      if (!writeChapters(raw.string(), (dir / kVideo).string(), w.room + ": walkthrough", chapters, w.videoSeconds, error))
        throw std::runtime_error(error);
      std::error_code ec;
      fs::remove(raw, ec);
      video = Video{kVideo, w.videoSeconds};
    } else {
      w = record(art, scenes, p, ro);
      // A video stays only while it was made from this very replay.
      if (fs::exists(dir / kVideo) && oldVideo == w.fingerprint) video = Video{kVideo, w.videoSeconds};
      else {
        // The replay has changed or there is no video: the old one would show other steps than the
        // page does.
        std::error_code ec;
        fs::remove(dir / kVideo, ec);
      }
    }
    // A null video pointer tells the page and the manifest that there is none. The first write
    // that fails skips the rest and leads to the catch below.
    if (!writeText(dir / "index.html", levelPage(w, video ? &*video : nullptr)) ||
        !writeText(dir / kManifest, manifestOf(w, video ? &*video : nullptr).dump(1)) ||
        !writeText(dir / kHints, hintTableOf(w).dump(1) + "\n"))
      throw std::runtime_error("cannot write the page into " + dir.string());
    for (auto& n : w.notes) log << "level " << level << ": " << n << "\n";
    r.notes = int(w.notes.size());
    r.steps = int(w.steps.size());
    if (video) {
      r.video = true;
      r.videoSeconds = video->seconds;
      std::error_code ec;
      r.videoBytes = fs::file_size(dir / kVideo, ec);
    }
  } catch (const std::exception& e) {
    r.status = LevelResult::Status::Failed;
    r.message = script.filename().string() + ": " + e.what();
    // Clears whatever was written before the failure, an old video included, so that only the page
    // with the message takes its place.
    clearLevel(dir, false);
    writeText(dir / "index.html",
              missingPage(roomName(level), "The walkthrough could not be made from the room's playthrough (" + r.message + ")."));
  }
  took();
  return r;
}

}  // namespace

// The empty first name lets the level number be the index: 1 gives the first room, while 0 or 5
// gives the fallback. Both are statics, so the returned reference stays valid.
const std::string& roomName(int level) {
  static const std::vector<std::string> names = {"", "The Conservatory", "The Captain\u2019s Cabin", "The Observatory",
                                                 "The Clock Tower"};
  static const std::string unknown = "A room";
  return level >= 1 && level < int(names.size()) ? names[level] : unknown;
}

std::vector<LevelResult> generate(const display::ArtLibrary& art, const game::SceneTables& scenes,
                                  const GenerateOptions& o, std::ostream& log) {
  std::vector<LevelResult> results;
  std::vector<Room> rooms;
  for (int level : o.levels) {
    results.push_back(makeLevel(art, scenes, o, level, log));
    // The link is relative to the index in outDir, and the flag is true only for a level whose
    // walkthrough was made.
    rooms.push_back({level, roomName(level), "level" + std::to_string(level) + "/index.html",
                     results.back().status == LevelResult::Status::Made});
  }
  writeText(fs::path(o.outDir) / "index.html", roomsPage(rooms));
  return results;
}

}  // namespace walkthrough
