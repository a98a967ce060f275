#pragma once
// The input lock: one switch over the main clip's pointer input, the last call wins. A screen
// animation (the load panel) may hold input off on top of it: while held, what the room does
// with the switch changes nothing, and releasing the hold restores whatever the switch says.
#include <string>

#include "display/clip.h"

namespace game {

class InputLock {
 public:
  void bind(display::Clip* main);  // the clip whose subtree the lock switches
  void DisabledFunc(const std::string& who);
  void EnabledFunc(const std::string& who);
  void hold(const std::string& who);
  void release(const std::string& who);
  bool locked() const { return off_ || held_; }
  bool switchedOff() const { return off_; }

 private:
  void apply();
  display::Clip* main_ = nullptr;
  bool off_ = false;
  bool held_ = false;
};

}  // namespace game
