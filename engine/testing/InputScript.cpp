#include "engine/testing/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Kind = InputScript::Step::Kind;

bool ReadNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == 0 && std::isfinite(out);
}

bool ReadFinger(const std::string& word, int& out) {
  double value = 0;
  if (!ReadNumber(word, value) || value != std::floor(value) || std::abs(value) > 1e6) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadPoint(const std::vector<std::string>& w, size_t at, Vector2& out) {
  double x = 0, y = 0;
  if (at + 1 >= w.size() || !ReadNumber(w[at], x) || !ReadNumber(w[at + 1], y)) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The words after "at <s>"; fills `step` or returns what was expected.
std::string ReadStep(const std::vector<std::string>& w, const std::string& rest, InputScript::Step& step) {
  const std::string& op = w[2];
  const size_t args = w.size() - 3;
  if (op == "tap") {
    step.kind = Kind::Tap;
    step.hasPosition = true;
    const bool ok = (args == 2 || args == 3) && ReadPoint(w, 3, step.position) && (args == 2 || ReadFinger(w[5], step.finger));
    return ok ? "" : "'tap <x> <y> [<finger>]'";
  }
  if (op == "down" || op == "move") {
    step.kind = op == "down" ? Kind::Down : Kind::Move;
    step.hasPosition = true;
    const bool ok = args == 3 && ReadFinger(w[3], step.finger) && ReadPoint(w, 4, step.position);
    return ok ? "" : "'" + op + " <finger> <x> <y>'";
  }
  if (op == "up") {
    step.kind = Kind::Up;
    step.hasPosition = args == 3;
    const bool ok = (args == 1 || args == 3) && ReadFinger(w[3], step.finger) && (args == 1 || ReadPoint(w, 4, step.position));
    return ok ? "" : "'up <finger> [<x> <y>]'";
  }
  if (op == "cancel") {
    step.kind = Kind::Cancel;
    return args == 1 && ReadFinger(w[3], step.finger) ? "" : "'cancel <finger>'";
  }
  if (op == "key") {
    step.kind = Kind::Key;
    return args == 1 && ParseKeyCode(w[3], step.key) && step.key != KeyCode::None ? "" : "'key <name>' with a known key name";
  }
  if (op == "tap-object") {
    step.kind = Kind::TapObject;
    step.object = rest;
    return step.object.empty() ? "'tap-object <name>'" : "";
  }
  return "a step (tap, down, move, up, cancel, key, tap-object), not '" + op + "'";
}

// The object's collider centre on the screen, through the main camera.
bool AimAt(const InputScript::Step& step, Vector2& point, std::string& problem) {
  SceneObject* object = SceneObject::Find(step.object);
  if (!object) {
    problem = "no active object named '" + step.object + "'";
    return false;
  }
  const Collider* collider = object->GetComponent<Collider>();
  if (!collider) {
    problem = "'" + step.object + "' has no collider";
    return false;
  }
  const Camera* camera = Camera::Main();
  if (!camera) {
    problem = "there is no main camera";
    return false;
  }
  const Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
  if (screen.z <= 0.0f) {
    problem = "'" + step.object + "' is behind the main camera";
    return false;
  }
  point = {screen.x, screen.y};
  return true;
}

void Perform(const InputScript::Step& step, ScriptedInputDevice& device) {
  switch (step.kind) {
    case Kind::Tap:
      device.Tap(step.position, step.finger);
      return;
    case Kind::Down:
      device.TouchDown(step.finger, step.position);
      return;
    case Kind::Move:
      device.TouchMove(step.finger, step.position);
      return;
    case Kind::Up:
      if (step.hasPosition) {
        device.TouchUp(step.finger, step.position);
      } else {
        device.TouchUp(step.finger);
      }
      return;
    case Kind::Cancel:
      device.TouchCancel(step.finger);
      return;
    case Kind::Key:
      device.KeyPress(step.key);
      return;
    case Kind::TapObject: {
      Vector2 point;
      std::string problem;
      if (!AimAt(step, point, problem)) {
        Log::Error("input script line " + std::to_string(step.line) + ": tap-object: " + problem);
        return;
      }
      device.Tap(point, step.finger);
      return;
    }
  }
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  double last = 0.0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& message) {
      error = "line " + std::to_string(number) + ": " + message;
      return std::nullopt;
    };
    Step step;
    step.line = number;
    if (w[0] != "at" || w.size() < 3 || !ReadNumber(w[1], step.time) || step.time < 0) {
      return fail("expected 'at <seconds> <step>'");
    }
    if (step.time < last) return fail("at " + w[1] + " is earlier than the step before");
    const size_t timeAt = line.find(w[1], line.find(w[0]) + w[0].size());
    const size_t opAt = line.find(w[2], timeAt + w[1].size());
    const std::string rest = Trim(line.substr(opAt + w[2].size()));
    if (std::string expected = ReadStep(w, rest, step); !expected.empty()) return fail("expected " + expected);
    last = step.time;
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = Parse(text.str(), error);
  if (!script) error = file.string() + " " + error;
  return script;
}

std::shared_ptr<ScriptedInputDevice> InputScript::Attach(World& world) const {
  auto device = std::make_shared<ScriptedInputDevice>();
  world.Service<InputService>().SetDevice(device);
  struct Feed {
    std::vector<Step> steps;
    size_t next = 0;
    std::weak_ptr<ScriptedInputDevice> device;
  };
  auto feed = std::make_shared<Feed>(Feed{steps_, 0, device});
  // Before the input service's own hook (order 0), so a step shows in its own frame.
  world.AddFrameHook(FramePhase::EarlyUpdate, -1, [feed, &world] {
    auto target = feed->device.lock();
    if (!target) return;
    const double now = world.GetClock().unscaledTime;
    while (feed->next < feed->steps.size() && feed->steps[feed->next].time <= now + 1e-9) {
      Perform(feed->steps[feed->next++], *target);
    }
  });
  return device;
}

}  // namespace engine
