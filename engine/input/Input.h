#pragma once
#include <memory>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// This frame's touches, mouse and keys in the current world, as sampled at the start of the
// frame from the world's input device.
class Input {
 public:
  static int TouchCount();
  // A copy of entry `index` of this frame's touches; out of range logs an error.
  static Touch GetTouch(int index);
  // The list itself, valid for this frame.
  static const std::vector<Touch>& Touches();
  static bool TouchSupported() { return true; }
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  static bool MousePresent();
  static Vector3 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();

  static void SetDevice(std::shared_ptr<InputDevice> device);
  static InputDevice* Device();
};

}  // namespace engine
