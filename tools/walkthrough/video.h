#pragma once
// The walkthrough's video: frames piped into Debian's ffmpeg (H.264 in MP4, which every phone
// plays), then the steps written into it as chapters.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/walkthrough/recorder.h"

namespace walkthrough {

struct Chapter {
  double start = 0;  // seconds
  std::string title;
};

bool ffmpegFound();

class VideoEncoder : public FrameSink {
 public:
  // Starts ffmpeg writing `file`; throws std::runtime_error when it cannot.
  VideoEncoder(const std::string& file, int width, int height, double fps);
  ~VideoEncoder() override;
  void frame(const Image& picture) override;
  // Ends the stream: false, with the reason, when no good file was made.
  bool finish(std::string& error);

 private:
  FILE* pipe_ = nullptr;
  int width_, height_;
  bool broken_ = false;
};

// Copies `from` into `to` with the chapters (each ends where the next begins, the last at `length`).
bool writeChapters(const std::string& from, const std::string& to, const std::string& title,
                   const std::vector<Chapter>& chapters, double length, std::string& error);

}  // namespace walkthrough
