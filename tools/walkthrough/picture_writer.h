#pragma once
// Writes the pictures (WebP) on worker threads: encoding is most of a walkthrough's time, and
// the replay need not wait for it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/walkthrough/image.h"

namespace walkthrough {

class PictureWriter {
 public:
  // threads 0: as many as the machine has, up to 8; quality: WebP's, 0 to 100.
  explicit PictureWriter(int quality = 70, unsigned threads = 0);
  ~PictureWriter();  // waits for every file
  void write(Image picture, std::string file);  // waits while too many are pending
  // Waits for every file; the first failure's reason, "" when all were written.
  std::string finish();

 private:
  void work();

  std::mutex m_;
  std::condition_variable wake_, room_;
  std::deque<std::pair<Image, std::string>> queue_;
  std::vector<std::thread> workers_;
  bool closing_ = false;
  std::string error_;
  int quality_;
};

}  // namespace walkthrough
