/*
 * Forwards static input queries and settings to the InputService of the current world and keeps no
 * state of its own; only GetTouch adds a check.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace engine {
namespace {

// Looked up on every call rather than cached, so a switch of the current world is followed at
// once.
InputService& S() { return World::Current().Service<InputService>(); }

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().Touches().size()); }

// With two touches, indices 0 and 1 are valid; 2 or -1 logs the error and yields a default Touch
// instead of reading outside the list.
Touch Input::GetTouch(int index) {
  const auto& touches = S().Touches();
  if (index < 0 || static_cast<size_t>(index) >= touches.size()) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
               std::to_string(touches.size()) + " touches)");
    return {};
  }
  return touches[static_cast<size_t>(index)];
}

// The reference is to the service's own vector, which the next Sample clears and refills; copy
// what must outlive the frame.
const std::vector<Touch>& Input::Touches() { return S().Touches(); }
bool Input::MultiTouchEnabled() { return S().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouchEnabled = enabled; }
bool Input::SimulateMouseWithTouches() { return S().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouseWithTouches = simulate; }

bool Input::MousePresent() { return S().MousePresent(); }
Vector3 Input::MousePosition() { return Vector3(S().MousePosition()); }
bool Input::GetMouseButton(int button) { return S().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return S().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().MouseButtonUp(button); }

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::AnyKey() { return S().AnyKey(); }
bool Input::AnyKeyDown() { return S().AnyKeyDown(); }

void Input::SetDevice(std::shared_ptr<InputDevice> device) { S().SetDevice(std::move(device)); }
InputDevice* Input::Device() { return S().Device(); }

}  // namespace engine
