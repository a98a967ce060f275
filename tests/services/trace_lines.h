/*
 * Replaces spdlog's process-wide default logger with one that keeps messages in memory, and puts
 * the earlier logger back on destruction. Create the object before the code whose lines are
 * wanted, and let nested ones end in reverse order.
 */
#pragma once
// The lines the game writes to the debug trace while a test runs.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace services_testing {

class TraceLines {
 public:
  TraceLines() : sink_(std::make_shared<Sink>()), previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("trace", sink_);
    // A new spdlog logger starts at info level, which would drop debug lines.
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(logger);
  }
  ~TraceLines() { spdlog::set_default_logger(previous_); }
  TraceLines(const TraceLines&) = delete;
  TraceLines& operator=(const TraceLines&) = delete;

  const std::vector<std::string>& all() const { return sink_->lines; }
  void clear() { sink_->lines.clear(); }
  bool has(const std::string& line) const {
    for (auto& l : sink_->lines)
      if (l == line) return true;
    return false;
  }
  std::string joined() const {
    std::string out;
    for (auto& l : sink_->lines) out += "  " + l + "\n";
    return out;
  }

 private:
  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    // The payload is the bare message without time or level, which lets has() compare whole lines.
    void sink_it_(const spdlog::details::log_msg& msg) override { lines.emplace_back(msg.payload.data(), msg.payload.size()); }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace services_testing
