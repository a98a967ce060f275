/*
 * Saves pictures on a few worker threads fed from one queue. The queue, the closing flag and the
 * first error are shared under one mutex; one condition wakes the workers, the other lets the
 * writer go on once there is room. After finish nothing may be written any more, as no worker is
 * left to take it.
 */
#include "tools/walkthrough/picture_writer.h"

#include <algorithm>

namespace walkthrough {

namespace {
constexpr size_t kPending = 16;  // pictures of 1.5 MB each waiting at most
}

PictureWriter::PictureWriter(int quality, unsigned threads) : quality_(quality) {
  // The system may answer 0 when it does not know its thread count; the clamp makes that one
  // worker.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PictureWriter::~PictureWriter() { finish(); }

void PictureWriter::write(Image picture, std::string file) {
  std::unique_lock lock(m_);
  room_.wait(lock, [&] { return queue_.size() < kPending; });
  queue_.emplace_back(std::move(picture), std::move(file));
  wake_.notify_one();
}

void PictureWriter::work() {
  while (true) {
    std::pair<Image, std::string> job;
    {
      std::unique_lock lock(m_);
      wake_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      // An empty queue after the wait means closing. While pictures are left the worker goes on,
      // so closing loses none of them.
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      room_.notify_one();
    }
    // Encoding runs outside the lock; inside it the workers would take turns.
    std::string error;
    if (!job.first.saveWebp(job.second, error, quality_)) {
      std::lock_guard lock(m_);
      if (error_.empty()) error_ = error;
    }
  }
}

std::string PictureWriter::finish() {
  {
    std::lock_guard lock(m_);
    closing_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_)
    if (t.joinable()) t.join();
  // With no threads left, the destructor's second call of finish has nothing to join.
  workers_.clear();
  return error_;
}

}  // namespace walkthrough
