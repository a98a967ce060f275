/*
 * Swaps spdlog's default logger for one that keeps each message's text in a vector, and puts the
 * earlier logger back on destruction. A test creates the object before the code it watches, then
 * reads or clears the lines. Captures may be nested if they end in reverse order of creation.
 */
#pragma once
// Collects what the game writes to the debug trace while it is alive.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace state_testing {

class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<Sink>()), previous_(spdlog::default_logger()) {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }

  // The lines tagged "[save]", in order.
  std::vector<std::string> saveLines() const {
    std::vector<std::string> tagged;
    for (const auto& line : sink_->lines)
      if (line.starts_with("[save]")) tagged.push_back(line);
    return tagged;
  }
  const std::vector<std::string>& lines() const { return sink_->lines; }
  void clear() { sink_->lines.clear(); }

 private:
  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    // The base class calls this with its mutex held. The payload is the bare message, without the
    // time and level a pattern adds, so a tag stays at the start of the line.
    void sink_it_(const spdlog::details::log_msg& msg) override {
      lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace state_testing
