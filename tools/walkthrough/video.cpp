/*
 * Drives ffmpeg through the shell, once to encode frames and once to add chapters. VideoEncoder
 * pipes raw pictures into a running ffmpeg and remembers the first failure, which finish() reports
 * after the process ends. writeChapters() then describes the steps in a temporary metadata file
 * and has ffmpeg copy the video together with it.
 */
#include "tools/walkthrough/video.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace walkthrough {

namespace {

// Inside single quotes the shell leaves everything but the quote itself alone, so that one closes
// the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// ffmpeg's metadata files escape these with a backslash.
std::string metaEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '=' || c == ';' || c == '#' || c == '\\' || c == '\n') out += '\\';
    out += c;
  }
  return out;
}

bool run(const std::string& command, std::string& error) {
  int rc = std::system(command.c_str());
  if (rc != 0) error = "ffmpeg failed (" + std::to_string(rc) + "): " + command;
  return rc == 0;
}

}  // namespace

bool ffmpegFound() { return std::system("ffmpeg -hide_banner -version >/dev/null 2>&1") == 0; }

VideoEncoder::VideoEncoder(const std::string& file, int width, int height, double fps) : width_(width), height_(height) {
  // A failed ffmpeg must not kill the generator with SIGPIPE: the write reports it instead.
  std::signal(SIGPIPE, SIG_IGN);
  // Flat vector art with small changes between frames: x264's animation tuning at a modest rate.
  std::string cmd = "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt bgra -s " + std::to_string(width) + "x" +
                    std::to_string(height) + " -r " + std::to_string(fps) +
                    " -i - -an -c:v libx264 -preset slow -tune animation -crf 30 -pix_fmt yuv420p -movflags +faststart " +
                    shellQuoted(file);
  pipe_ = popen(cmd.c_str(), "w");
  if (!pipe_) throw std::runtime_error("cannot start ffmpeg");
}

VideoEncoder::~VideoEncoder() {
  if (pipe_) pclose(pipe_);
}

void VideoEncoder::frame(const Image& picture) {
  if (!pipe_ || broken_) return;
  // Raw video has no borders between frames, so one picture of another size would shift all that
  // follow. The stream is given up instead.
  if (picture.w != width_ || picture.h != height_) {
    broken_ = true;
    return;
  }
  // Counts pixels, each written as 4 bytes.
  size_t n = picture.px.size();
  if (std::fwrite(picture.px.data(), 4, n, pipe_) != n) broken_ = true;
}

bool VideoEncoder::finish(std::string& error) {
  if (!pipe_) return false;
  // Closing the pipe tells ffmpeg that the frames have ended, and pclose waits until it exits.
  // pipe_ is then cleared so that the destructor does not close it again.
  int rc = pclose(pipe_);
  pipe_ = nullptr;
  if (broken_ || rc != 0) {
    error = "ffmpeg did not take the frames (exit " + std::to_string(rc) + ")";
    return false;
  }
  return true;
}

bool writeChapters(const std::string& from, const std::string& to, const std::string& title,
                   const std::vector<Chapter>& chapters, double length, std::string& error) {
  std::string meta = to + ".chapters.txt";
  {
    std::ofstream out(meta);
    out << ";FFMETADATA1\ntitle=" << metaEscaped(title) << "\n";
    for (size_t i = 0; i < chapters.size(); ++i) {
      // In milliseconds below: starts of 0 and 12.5 s in a video of 30 s give 0 to 12500 and 12500
      // to 30000.
      double end = i + 1 < chapters.size() ? chapters[i + 1].start : length;
      out << "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" << long(chapters[i].start * 1000) << "\nEND=" << long(end * 1000)
          << "\ntitle=" << metaEscaped(chapters[i].title) << "\n";
    }
    if (!out) {
      error = "cannot write " + meta;
      return false;
    }
  }
  // Title and chapters come from the second input, the metadata file; the streams are copied
  // without encoding them again.
  bool ok = run("ffmpeg -hide_banner -loglevel error -y -i " + shellQuoted(from) + " -i " + shellQuoted(meta) +
                    " -map 0 -map_metadata 1 -map_chapters 1 -c copy -movflags +faststart " + shellQuoted(to),
                error);
  std::error_code ec;
  std::filesystem::remove(meta, ec);
  return ok;
}

}  // namespace walkthrough
