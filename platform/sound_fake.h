#pragma once
// A sound output for tests and the headless driver: it records what the game played and what
// loops, and plays nothing.
#include <string>
#include <vector>

#include "device/sound_player.h"

namespace platform {

class FakeSoundPlayer : public SoundPlayer {
 public:
  bool supported() const override { return isSupported; }
  void play(const std::string& name, const std::string&) override { played.push_back(name); }
  void loop(const std::string& name, const std::string&) override {
    if (name == looping) return;  // it goes on
    looping = name;
    if (!name.empty()) loops.push_back(name);
  }
  void stopAll() override {
    ++stops;
    looping.clear();
  }
  // The sounds played since playedSinceLast was last called; it starts the list afresh.
  std::vector<std::string> sinceLast() const { return {played.begin() + static_cast<long>(reported_), played.end()}; }
  std::vector<std::string> playedSinceLast() {
    std::vector<std::string> out = sinceLast();
    reported_ = played.size();
    return out;
  }
  void reset() {
    played.clear();
    loops.clear();
    looping.clear();
    stops = 0;
    reported_ = 0;
  }

  bool isSupported = true;
  std::vector<std::string> played;  // every sound played, in order
  std::vector<std::string> loops;   // every loop started (faded in), in order
  std::string looping;              // the loop playing now ("" none)
  int stops = 0;

 private:
  size_t reported_ = 0;
};

}  // namespace platform
