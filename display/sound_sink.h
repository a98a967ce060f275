#pragma once
// Where the game's sounds go. Game code asks the stage for a sound by the event that calls for
// it ("zoom-in", "pickup", …) or, for a room's own moment, by the sound's name; the stage hands
// every request to one sink, which the game sets and which decides what is heard.
#include <string_view>

namespace display {

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void cue(std::string_view event) = 0;   // an event of the sound table
  virtual void sound(std::string_view name) = 0;  // a sound by its own name
  virtual void stopAll() = 0;                     // "stop all sounds"
};

}  // namespace display
