#include "engine/input/ScriptedInputDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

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

bool ReadNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == 0 && std::isfinite(out);
}

// Screen points are floats: a number beyond a float's range has no point.
bool ReadCoordinate(const std::string& word, double& out) {
  return ReadNumber(word, out) && std::abs(out) <= std::numeric_limits<float>::max();
}

// Checked before the conversion: a double outside int's range has no int value.
bool ReadInt(const std::string& word, int& out) {
  double value = 0;
  if (!ReadNumber(word, value) || value != std::floor(value) || std::abs(value) > 1e6) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

void ScriptedInputDevice::Schedule(double time, const InputEvent& event) {
  if (event.type == Type::TouchDown || event.type == Type::TouchMove || event.type == Type::TouchUp) {
    fingers_[event.code] = event.position;
  }
  timed_.push_back({time, order_++, event});
}

void ScriptedInputDevice::Now(Type type, int code, Vector2 position) { Schedule(lastPoll_, Make(type, code, position)); }

Vector2 ScriptedInputDevice::FingerAt(int finger) const {
  auto it = fingers_.find(finger);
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
    const double f = g.seconds > 0.0 ? (at - g.start) / g.seconds : 1.0;
    if (f > 0.0) {
      const Vector2 p = g.from + (g.to - g.from) * static_cast<float>(std::min(1.0, f));
      due.push_back({at, g.order, Make(Type::TouchMove, g.finger, p)});
    }
    it = f >= 1.0 ? glides_.erase(it) : it + 1;
  }
  std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
    return a.time < b.time || (a.time == b.time && a.order < b.order);
  });
  for (const Timed& t : due) events.push_back(t.event);
}

bool ScriptedInputDevice::LoadScript(std::string_view text, std::string& error, double startTime) {
  struct Step {
    double time;
    InputEvent event;
    bool glide = false;
    Glide g{};
  };
  std::vector<Step> steps;
  std::map<int, Vector2> fingers = fingers_;
  double now = startTime;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& message) {
    error = "input script line " + std::to_string(number) + ": " + message;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string& op = w[0];
    const size_t args = w.size() - 1;
    int finger = 0;
    double x = 0, y = 0, seconds = 0;
    KeyCode key = KeyCode::None;
    auto point = [&](size_t at) { return ReadCoordinate(w[at], x) && ReadCoordinate(w[at + 1], y); };
    auto pos = [&] { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    auto add = [&](Type type, int code, Vector2 p = {}) {
      steps.push_back({now, Make(type, code, p)});
      if (type == Type::TouchDown || type == Type::TouchMove || type == Type::TouchUp) fingers[code] = p;
    };
    if (op == "down" || op == "move") {
      if (args != 3 || !ReadInt(w[1], finger) || !point(2)) return fail("expected '" + op + " <finger> <x> <y>'");
      add(op == "down" ? Type::TouchDown : Type::TouchMove, finger, pos());
    } else if (op == "up") {
      if ((args != 1 && args != 3) || !ReadInt(w[1], finger) || (args == 3 && !point(2))) {
        return fail("expected 'up <finger> [<x> <y>]'");
      }
      add(Type::TouchUp, finger, args == 3 ? pos() : fingers[finger]);
    } else if (op == "cancel") {
      if (args != 1 || !ReadInt(w[1], finger)) return fail("expected 'cancel <finger>'");
      add(Type::TouchCancel, finger, fingers[finger]);
    } else if (op == "tap") {
      if ((args != 2 && args != 3) || !point(1) || (args == 3 && !ReadInt(w[3], finger))) {
        return fail("expected 'tap <x> <y> [<finger>]'");
      }
      add(Type::TouchDown, finger, pos());
      add(Type::TouchUp, finger, pos());
    } else if (op == "drag") {
      if (args != 4 || !ReadInt(w[1], finger) || !point(2) || !ReadNumber(w[4], seconds) || seconds < 0) {
        return fail("expected 'drag <finger> <x> <y> <seconds>'");
      }
      Step s{now, {}, true, {finger, fingers[finger], pos(), now, seconds, 0}};
      steps.push_back(s);
      fingers[finger] = pos();
      now += seconds;
    } else if (op == "wait" || op == "hold") {
      if (args != 1 || !ReadNumber(w[1], seconds) || seconds < 0) return fail("expected '" + op + " <seconds>'");
      now += seconds;
    } else if (op == "at") {
      if (args != 1 || !ReadNumber(w[1], seconds) || seconds < now) {
        return fail("expected 'at <seconds>' no earlier than the lines before");
      }
      now = seconds;
    } else if (op == "key" || op == "keydown" || op == "keyup") {
      if (args != 1 || !ParseKeyCode(w[1], key)) return fail("expected '" + op + " <key name>'");
      if (op != "keyup") add(Type::KeyDown, static_cast<int>(key));
      if (op != "keydown") add(Type::KeyUp, static_cast<int>(key));
    } else if (op == "back") {
      if (args != 0) return fail("expected 'back'");
      add(Type::KeyDown, static_cast<int>(KeyCode::Escape));
      add(Type::KeyUp, static_cast<int>(KeyCode::Escape));
    } else if (op == "mousemove") {
      if (args != 2 || !point(1)) return fail("expected 'mousemove <x> <y>'");
      add(Type::MouseMove, 0, pos());
    } else if (op == "mousedown" || op == "mouseup") {
      int button = 0;
      if (args > 1 || (args == 1 && !ReadInt(w[1], button))) return fail("expected '" + op + " [<button>]'");
      add(op == "mousedown" ? Type::MouseDown : Type::MouseUp, button);
    } else {
      return fail("unknown command '" + op + "'");
    }
  }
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
