#pragma once
#include <bitset>
#include <memory>
#include <set>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/loop/World.h"

namespace engine {

// The input state of a run. Its EarlyUpdate hook (order 0) polls the device and turns what
// happened since the last frame into this frame's touches, buttons and keys.
//
// A finger, button or key changes state at most once per frame, so nothing is lost between
// frames: a press and release reported together show as down in this frame and up in the next.
class InputService : public WorldService {
 public:
  static constexpr int kMouseButtons = 3;
  // Two touches count as a double tap within this time and distance.
  static constexpr double kMultiTapSeconds = 0.5;
  static constexpr float kMultiTapPixels = 50.0f;

  InputService();
  ~InputService() override;

  void SetDevice(std::shared_ptr<InputDevice> device) { device_ = std::move(device); }
  InputDevice* Device() const { return device_.get(); }

  // Off: only the first finger down is reported until it is lifted.
  bool multiTouchEnabled = true;
  // On: the first touch also acts as mouse button 0, as on a phone.
  bool simulateMouseWithTouches = true;

  const std::vector<Touch>& Touches() const { return touches_; }
  Vector2 MousePosition() const;
  bool MousePresent() const { return mouseSeen_; }
  bool MouseButton(int button) const;
  bool MouseButtonDown(int button) const;
  bool MouseButtonUp(int button) const;
  bool Key(KeyCode key) const { return Bit(keysHeld_, key); }
  bool KeyDown(KeyCode key) const { return Bit(keysDown_, key); }
  bool KeyUp(KeyCode key) const { return Bit(keysUp_, key); }
  bool AnyKey() const;
  bool AnyKeyDown() const;

  // Builds this frame's state; run by the frame hook.
  void Sample();

 private:
  struct Finger {
    int id;
    Vector2 position;
    Vector2 startOfFrame;
    Vector2 downAt;
    double downTime;
    double lastChange;
    int tapCount;
    TouchPhase phase;
  };
  static bool Bit(const std::bitset<kKeyCodeCount>& bits, KeyCode key);
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& e, double now);
  bool ApplyTouch(const InputEvent& e, double now);
  Finger* Find(int id);
  void BuildTouches(double now);

  World* world_ = nullptr;
  int hook_ = 0;
  std::shared_ptr<InputDevice> device_;
  std::vector<InputEvent> waiting_;
  std::vector<Finger> fingers_;  // in the order they went down
  std::set<int> ignoredFingers_;
  std::vector<Touch> touches_;
  Vector2 mouse_;
  bool mouseSeen_ = false;
  std::bitset<kMouseButtons> mouseHeld_, mouseDown_, mouseUp_;
  std::bitset<kKeyCodeCount> keysHeld_, keysDown_, keysUp_;
  double lastTapTime_ = -1.0;
  Vector2 lastTapAt_;
  int lastTapCount_ = 0;
};

}  // namespace engine
