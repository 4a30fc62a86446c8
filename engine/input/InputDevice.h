#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where touches, the mouse and keys come from: the player's scripted sessions, tests, or a
// real device. Polled once per frame before anything reads input.
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  // Appends, oldest first, what happened up to `time` (the run's unscaled seconds) and was not
  // reported yet.
  virtual void Poll(double time, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
