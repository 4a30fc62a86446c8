/*
 * Queues touch, mouse and key events by time and hands over those due at each Poll. Direct calls
 * are stamped with the time of the last poll, while scripts are first turned into timed events and
 * glides. A glide is a finger drag that yields a fresh move at each poll while it runs. One
 * counter numbers events and glides alike, which settles the order of equal times.
 */
#include "engine/input/ScriptedInputDevice.h"

#include <algorithm>

#include "engine/input/ScriptSteps.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

InputEvent Make(Type type, int code, Vector2 position = {}) {
  InputEvent e;
  e.type = type;
  e.code = code;
  e.position = position;
  return e;
}

}  // namespace

void ScriptedInputDevice::Schedule(double time, const InputEvent& event) {
  // Recorded when scheduled, not when reported, so a later call that gives no position uses the
  // newest one.
  if (event.type == Type::TouchDown || event.type == Type::TouchMove || event.type == Type::TouchUp) {
    fingers_[event.code] = event.position;
  }
  timed_.push_back({time, order_++, event});
}

// Stamping with the last poll makes the event due at the next one: after a poll at 2.0, a call
// gets 2.0 and sorts ahead of an event placed at 2.01.
void ScriptedInputDevice::Now(Type type, int code, Vector2 position) { Schedule(lastPoll_, Make(type, code, position)); }

Vector2 ScriptedInputDevice::FingerAt(int finger) const {
  auto it = fingers_.find(finger);
  // A finger never placed counts as being at the origin.
  return it == fingers_.end() ? Vector2{} : it->second;
}

void ScriptedInputDevice::TouchDown(int finger, Vector2 position) { Now(Type::TouchDown, finger, position); }
void ScriptedInputDevice::TouchMove(int finger, Vector2 position) { Now(Type::TouchMove, finger, position); }
void ScriptedInputDevice::TouchUp(int finger) { Now(Type::TouchUp, finger, FingerAt(finger)); }
void ScriptedInputDevice::TouchUp(int finger, Vector2 position) { Now(Type::TouchUp, finger, position); }
void ScriptedInputDevice::TouchCancel(int finger) { Now(Type::TouchCancel, finger, FingerAt(finger)); }

void ScriptedInputDevice::Tap(Vector2 position, int finger) {
  TouchDown(finger, position);
  TouchUp(finger, position);
}

void ScriptedInputDevice::Drag(int finger, Vector2 to, double seconds) {
  // The start of -1 is replaced by the time of the first poll that sees the glide. Its order
  // number is kept for all its moves.
  glides_.push_back({finger, FingerAt(finger), to, -1.0, seconds, order_++});
  fingers_[finger] = to;
}

void ScriptedInputDevice::MouseMove(Vector2 position) { Now(Type::MouseMove, 0, position); }
void ScriptedInputDevice::MouseDown(int button) { Now(Type::MouseDown, button); }
void ScriptedInputDevice::MouseUp(int button) { Now(Type::MouseUp, button); }
void ScriptedInputDevice::KeyDown(KeyCode key) { Now(Type::KeyDown, static_cast<int>(key)); }
void ScriptedInputDevice::KeyUp(KeyCode key) { Now(Type::KeyUp, static_cast<int>(key)); }

void ScriptedInputDevice::KeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void ScriptedInputDevice::At(double time, const InputEvent& event) { Schedule(time, event); }

void ScriptedInputDevice::Poll(double time, std::vector<InputEvent>& events) {
  lastPoll_ = time;
  std::vector<Timed> due;
  for (auto it = timed_.begin(); it != timed_.end();) {
    if (it->time <= time + 1e-9) {
      due.push_back(*it);
      it = timed_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = glides_.begin(); it != glides_.end();) {
    Glide& g = *it;
    if (g.start < 0.0) g.start = time;
    if (g.start > time + 1e-9) {
      ++it;
      continue;
    }
    const double end = g.start + std::max(0.0, g.seconds);
    const double at = std::min(time, end);
    // With start 1.0 and 0.5 seconds, a poll at 1.25 gives f = 0.5, the midpoint. A poll at 1.6 is
    // capped to 1.5 and gives f = 1, so the last move is stamped 1.5 and sorts before a
    // later-numbered lift at 1.5. A duration of zero or less jumps straight to the target.
    const double f = g.seconds > 0.0 ? (at - g.start) / g.seconds : 1.0;
    // At f = 0 the finger has not left its starting point, so no move is reported.
    if (f > 0.0) {
      const Vector2 p = g.from + (g.to - g.from) * static_cast<float>(std::min(1.0, f));
      due.push_back({at, g.order, Make(Type::TouchMove, g.finger, p)});
    }
    it = f >= 1.0 ? glides_.erase(it) : it + 1;
  }
  // A slow frame can collect events and glide moves from different times; they must go out in the
  // order they were meant to happen.
  std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
    return a.time < b.time || (a.time == b.time && a.order < b.order);
  });
  for (const Timed& t : due) events.push_back(t.event);
}

bool ScriptedInputDevice::LoadScript(std::string_view text, std::string& error, double startTime) {
  auto parsed = ParseScriptSteps(text, error);
  if (!parsed) {
    error = "input script " + error;
    return false;
  }
  struct Step {
    double time;
    InputEvent event;
    bool glide = false;
    Glide g{};
  };
  std::vector<Step> steps;
  // Works on a copy, with steps gathered locally, so a failing line leaves the device's queues and
  // finger positions untouched.
  std::map<int, Vector2> fingers = fingers_;
  double now = startTime;
  for (const ScriptStep& s : *parsed) {
    auto fail = [&](const std::string& message) {
      error = "input script line " + std::to_string(s.line) + ": " + message;
      return false;
    };
    if (s.timing == ScriptStep::Timing::At) {
      // The parser counts from 0, not from startTime: with startTime 5, `at 3` passes there and is
      // caught here.
      if (s.time < now - 1e-9) return fail("expected 'at <seconds>' no earlier than the lines before");
      now = s.time;
    } else if (s.timing == ScriptStep::Timing::After) {
      now += s.time;
    }
    if (s.kind == ScriptStep::Kind::Time) continue;
    if (!s.IsInput()) return fail("'" + s.verb + "' needs a running game (farm run --script), not the input device alone");
    auto add = [&](Type type, int code, Vector2 p = {}) {
      steps.push_back({now, Make(type, code, p)});
      if (type == Type::TouchDown || type == Type::TouchMove || type == Type::TouchUp) fingers[code] = p;
    };
    const int key = static_cast<int>(s.key);
    switch (s.kind) {
      case ScriptStep::Kind::Tap:
        add(Type::TouchDown, s.finger, s.position);
        add(Type::TouchUp, s.finger, s.position);
        break;
      case ScriptStep::Kind::Down: add(Type::TouchDown, s.finger, s.position); break;
      case ScriptStep::Kind::Move: add(Type::TouchMove, s.finger, s.position); break;
      case ScriptStep::Kind::Up: add(Type::TouchUp, s.finger, s.hasPosition ? s.position : fingers[s.finger]); break;
      case ScriptStep::Kind::Cancel: add(Type::TouchCancel, s.finger, fingers[s.finger]); break;
      case ScriptStep::Kind::Drag:
        // The order of 0 is a placeholder; the real number is given when the steps are queued
        // below.
        steps.push_back({now, {}, true, {s.finger, fingers[s.finger], s.position, now, s.seconds, 0}});
        fingers[s.finger] = s.position;
        // An untimed step after the drag waits for its end: a 0.5 second drag at 1.0 puts a
        // following `up 0` at 1.5, on the drag's target.
        now += s.seconds;
        break;
      case ScriptStep::Kind::Key:
        add(Type::KeyDown, key);
        add(Type::KeyUp, key);
        break;
      case ScriptStep::Kind::KeyDown: add(Type::KeyDown, key); break;
      case ScriptStep::Kind::KeyUp: add(Type::KeyUp, key); break;
      case ScriptStep::Kind::MouseMove: add(Type::MouseMove, 0, s.position); break;
      case ScriptStep::Kind::MouseDown: add(Type::MouseDown, s.number); break;
      case ScriptStep::Kind::MouseUp: add(Type::MouseUp, s.number); break;
      default: break;
    }
  }
  // Numbers are handed out in script order, so steps sharing a time, such as a tap's down and up,
  // keep their sequence.
  for (Step& s : steps) {
    if (s.glide) {
      s.g.order = order_++;
      glides_.push_back(s.g);
    } else {
      timed_.push_back({s.time, order_++, s.event});
    }
  }
  fingers_ = fingers;
  return true;
}

}  // namespace engine
