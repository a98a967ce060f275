#pragma once
// The device's sound output: short sounds played once, over each other, and one sound that
// loops until another replaces it. A sound comes with its name and its file (one of the game's
// OGG files); a player decodes each file once, when it is first played.
#include <string>

#include "device/services.h"

namespace platform {

class SoundPlayer : public Service {
 public:
  virtual void play(const std::string& name, const std::string& file) = 0;
  // Loops change by crossfading over this long, never by a cut.
  static constexpr int kCrossfadeMs = 300;
  // The sound that loops from now on; an empty name: none (the loop fades out). Another loop
  // crossfades with the one playing; the loop that plays already goes on where it is.
  virtual void loop(const std::string& name, const std::string& file) = 0;
  virtual void stopAll() = 0;  // every sound playing now, the loop too, at once
  // The front end calls it once per frame: a player may let the device go while nothing plays.
  virtual void poll() {}
};

}  // namespace platform
