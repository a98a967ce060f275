#pragma once
// The desktop's sound output, on SDL_mixer. The audio device is opened when the first sound
// plays and let go again once nothing has played for a moment, so a silent game (sound off,
// in the background, paused) keeps no audio thread busy. A machine without an audio device
// plays nothing and says so once on the debug trace; a file that is missing or does not decode
// is reported once and that sound stays silent.
#include <cstdint>
#include <map>
#include <string>

#include "device/sound_player.h"

struct Mix_Chunk;

namespace platform {

class DesktopSoundPlayer : public SoundPlayer {
 public:
  // Sounds are mixed in mono: the game places nothing left or right.
  static constexpr int kRate = 44100, kChannels = 1, kEffectChannels = 8;
  static constexpr uint64_t kIdleCloseMs = 5000;  // silence after which the device is let go

  explicit DesktopSoundPlayer(uint64_t idleCloseMs = kIdleCloseMs) : idleCloseMs_(idleCloseMs) {}
  ~DesktopSoundPlayer() override;
  DesktopSoundPlayer(const DesktopSoundPlayer&) = delete;
  DesktopSoundPlayer& operator=(const DesktopSoundPlayer&) = delete;

  void play(const std::string& name, const std::string& file) override;
  void loop(const std::string& name, const std::string& file) override;
  void stopAll() override;
  void poll() override;

  bool deviceOpen() const { return state_ == State::Open; }
  // Loop channels sounding now: two while one loop fades into the next.
  int loopsSounding() const;
  int loopsStarted() const { return loopsStarted_; }  // loops faded in since the start
  bool deviceMissing() const { return state_ == State::Missing; }
  size_t decodedBytes() const;  // of every sound decoded so far

 private:
  enum class State { Closed, Open, Missing };
  bool open();
  void close();
  bool busy() const;
  Mix_Chunk* chunk(const std::string& name, const std::string& file);

  uint64_t idleCloseMs_;
  State state_ = State::Closed;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null: it could not be decoded (told once)
  // Two channels take turns for the loop, so that the next fades in while the last fades out.
  int loopChannel_ = 0;                       // the wanted loop's
  std::string looping_;                       // the file on it ("" none)
  int loopsStarted_ = 0;
  uint64_t quietSince_ = 0;                   // when the device last had nothing to play (0: busy)
};

}  // namespace platform
