#pragma once
#include <functional>
#include <string>

namespace display {

class Clip;

enum class EventType { Click, Press, Release, EnterFrame };

struct MouseEvent {
  EventType type = EventType::Click;
  Clip* target = nullptr;         // the clip the pointer hit
  Clip* currentTarget = nullptr;  // the clip whose handler runs now
  double stageX = 0, stageY = 0;
};

using Handler = std::function<void(MouseEvent&)>;

}  // namespace display
