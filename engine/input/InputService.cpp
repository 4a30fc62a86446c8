/*
 * Turns device events into per-frame touch, mouse and key state. Sample clears the last frame's
 * edges, then feeds the events left waiting and the newly polled ones through Apply, which hands
 * touches to ApplyTouch. An event that would change its source a second time in one frame is
 * refused and stays in waiting_ for the next Sample. BuildTouches then publishes the fingers as
 * touches_, from which the mouse queries also derive a simulated button 0.
 */
#include "engine/input/InputService.h"

#include <algorithm>

namespace engine {
namespace {

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Events of one finger, button or key stay in order: once one waits, the later ones wait too.
long SourceOf(const InputEvent& e) {
  // The factor 4 leaves room for the kind, so equal codes don't collide: code 2 gives 8 for a
  // finger, 9 for a mouse button and 10 for a key.
  switch (e.type) {
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel:
      return static_cast<long>(e.code) * 4;
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp:
      return static_cast<long>(e.code) * 4 + 1;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
      return static_cast<long>(e.code) * 4 + 2;
  }
  return 3;
}

bool ValidButton(int button) { return button >= 0 && button < InputService::kMouseButtons; }
bool ValidKey(int key) { return key > 0 && key < kKeyCodeCount; }

}  // namespace

InputService::InputService() : world_(&World::Current()) {
  hook_ = world_->AddFrameHook(FrameHook::InputSampling, [this] { Sample(); });
}

InputService::~InputService() { world_->RemoveFrameHook(hook_); }

bool InputService::Bit(const std::bitset<kKeyCodeCount>& bits, KeyCode key) {
  const int code = static_cast<int>(key);
  return ValidKey(code) && bits.test(static_cast<size_t>(code));
}

Vector2 InputService::MousePosition() const {
  // A finger lifted this frame is still in touches_, so the pointer stays at the lift position
  // while MouseButtonUp(0) is true.
  if (simulateMouseWithTouches && !touches_.empty()) return touches_.front().position;
  return mouse_;
}

bool InputService::MouseButton(int button) const {
  if (!ValidButton(button)) return false;
  if (button == 0 && simulateMouseWithTouches && !touches_.empty() && !Finished(touches_.front().phase)) return true;
  return mouseHeld_.test(static_cast<size_t>(button));
}

bool InputService::MouseButtonDown(int button) const {
  if (!ValidButton(button)) return false;
  if (button == 0 && simulateMouseWithTouches && !touches_.empty() && touches_.front().phase == TouchPhase::Began) {
    return true;
  }
  return mouseDown_.test(static_cast<size_t>(button));
}

bool InputService::MouseButtonUp(int button) const {
  if (!ValidButton(button)) return false;
  if (button == 0 && simulateMouseWithTouches && !touches_.empty() && Finished(touches_.front().phase)) return true;
  return mouseUp_.test(static_cast<size_t>(button));
}

bool InputService::AnyKey() const { return keysHeld_.any() || MouseButton(0) || mouseHeld_.any(); }
bool InputService::AnyKeyDown() const { return keysDown_.any() || MouseButtonDown(0) || mouseDown_.any(); }

InputService::Finger* InputService::Find(int id) {
  for (Finger& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

void InputService::Sample() {
  const double now = world_->GetClock().unscaledTime;
  // Lifted fingers go only now, so their Ended or Canceled phase was visible for a whole frame.
  // The rest start as Stationary until this frame's events say otherwise.
  std::erase_if(fingers_, [](const Finger& f) { return Finished(f.phase); });
  for (Finger& f : fingers_) {
    f.startOfFrame = f.position;
    f.phase = TouchPhase::Stationary;
  }
  mouseDown_.reset();
  mouseUp_.reset();
  keysDown_.reset();
  keysUp_.reset();

  std::vector<InputEvent> events;
  // Waiting events are older than the polled ones, so they must come first in the list; the device
  // appends after them.
  events.swap(waiting_);
  if (device_) device_->Poll(now, events);
  std::set<long> held;
  for (const InputEvent& e : events) {
    const long source = SourceOf(e);
    // Testing held first keeps a later event from overtaking a refused one. For down, up, down of
    // one key in a single poll, the first down applies, the up is refused and the second down
    // waits behind it, so the three take three frames.
    if (held.count(source) || !Apply(e, now)) {
      held.insert(source);
      waiting_.push_back(e);
    }
  }
  BuildTouches(now);
}

bool InputService::Apply(const InputEvent& e, double now) {
  using Type = InputEvent::Type;
  switch (e.type) {
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel:
      return ApplyTouch(e, now);
    case Type::MouseMove:
      mouse_ = e.position;
      mouseSeen_ = true;
      return true;
    case Type::MouseDown:
    case Type::MouseUp: {
      // Counts as handled, since returning false would keep an unusable event waiting forever.
      if (!ValidButton(e.code)) return true;
      const size_t b = static_cast<size_t>(e.code);
      mouseSeen_ = true;
      const bool down = e.type == Type::MouseDown;
      if (mouseDown_.test(b) || mouseUp_.test(b)) return false;  // one change per frame
      if (mouseHeld_.test(b) == down) return true;
      mouseHeld_.set(b, down);
      (down ? mouseDown_ : mouseUp_).set(b);
      return true;
    }
    case Type::KeyDown:
    case Type::KeyUp: {
      if (!ValidKey(e.code)) return true;
      const size_t k = static_cast<size_t>(e.code);
      const bool down = e.type == Type::KeyDown;
      if (keysDown_.test(k) || keysUp_.test(k)) return false;
      // A repeated down of a key already held is consumed without raising KeyDown again.
      if (keysHeld_.test(k) == down) return true;
      keysHeld_.set(k, down);
      (down ? keysDown_ : keysUp_).set(k);
      return true;
    }
  }
  return true;
}

bool InputService::ApplyTouch(const InputEvent& e, double now) {
  using Type = InputEvent::Type;
  Finger* finger = Find(e.code);
  if (e.type == Type::TouchDown) {
    if (finger) {
      if (Finished(finger->phase)) return false;  // lifted this frame: down again in the next
      if (finger->position.x != e.position.x || finger->position.y != e.position.y) {
        finger->position = e.position;
        if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
      }
      return true;
    }
    const bool othersDown = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !Finished(f.phase); });
    if (!multiTouchEnabled && othersDown) {
      // Remembered so that this finger's later moves and its lift are swallowed too, even if the
      // first finger has gone by then.
      ignoredFingers_.insert(e.code);
      return true;
    }
    ignoredFingers_.erase(e.code);
    // After a first tap lifted at 1.0 s, a down at 1.4 s and 30 pixels away starts with tapCount
    // 2; at 1.6 s it would start at 1 again.
    const bool repeat = lastTapTime_ >= 0.0 && now - lastTapTime_ <= kMultiTapSeconds &&
                        (e.position - lastTapAt_).Magnitude() <= kMultiTapPixels;
    fingers_.push_back({e.code, e.position, e.position, e.position, now, now, repeat ? lastTapCount_ + 1 : 1,
                        TouchPhase::Began});
    return true;
  }
  if (ignoredFingers_.count(e.code)) {
    if (e.type != Type::TouchMove) ignoredFingers_.erase(e.code);
    return true;
  }
  if (!finger) return true;  // a finger that never went down
  if (Finished(finger->phase)) return true;  // already lifted this frame
  if (e.type == Type::TouchMove) {
    if (finger->position.x != e.position.x || finger->position.y != e.position.y) {
      finger->position = e.position;
      if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
    }
    return true;
  }
  if (finger->phase == TouchPhase::Began) return false;  // down this frame: lifted in the next
  finger->position = e.type == Type::TouchUp ? e.position : finger->position;
  finger->phase = e.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
  const bool tap = e.type == Type::TouchUp && now - finger->downTime <= kMultiTapSeconds &&
                   (finger->position - finger->downAt).Magnitude() <= kMultiTapPixels;
  // -1 means there is no tap to continue: a cancel, a hold longer than 0.5 s or a lift more than
  // 50 pixels from the down point ends the chain.
  lastTapTime_ = tap ? now : -1.0;
  lastTapAt_ = finger->position;
  lastTapCount_ = finger->tapCount;
  return true;
}

void InputService::BuildTouches(double now) {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.phase = f.phase;
    t.tapCount = f.tapCount;
    // deltaTime counts from the last frame that wasn't Stationary, so lastChange is updated only
    // after it is read. With a move at 2.00, none at 2.02 and a move at 2.04, the last two frames
    // report 0.02 and 0.04.
    if (f.phase != TouchPhase::Began) {
      t.deltaPosition = f.position - f.startOfFrame;
      t.deltaTime = static_cast<float>(now - f.lastChange);
    }
    if (f.phase != TouchPhase::Stationary) f.lastChange = now;
    touches_.push_back(t);
  }
}

}  // namespace engine
