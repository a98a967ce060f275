/*
 * Combines two independent flags into one pointer-input state, which apply recomputes after every
 * change. Calls are not counted, so one EnabledFunc undoes several DisabledFunc calls, while a
 * hold needs its own release.
 */
#include "engine/input_lock.h"

#include <spdlog/spdlog.h>

namespace game {

void InputLock::bind(display::Clip* main) {
  main_ = main;
  // A newly bound clip starts with both flags cleared.
  off_ = held_ = false;
  apply();
}

void InputLock::DisabledFunc(const std::string& who) {
  spdlog::debug("[input] locked by {}", who);
  off_ = true;
  apply();
}

void InputLock::EnabledFunc(const std::string& who) {
  spdlog::debug("[input] unlocked by {}", who);
  off_ = false;
  apply();
}

void InputLock::hold(const std::string& who) {
  spdlog::debug("[input] held by {}", who);
  held_ = true;
  apply();
}

void InputLock::release(const std::string& who) {
  spdlog::debug("[input] released by {}{}", who, off_ ? " (still locked)" : "");
  held_ = false;
  apply();
}

void InputLock::apply() {
  if (main_) main_->mouseEnabled = main_->mouseChildren = !locked();
}

}  // namespace game
