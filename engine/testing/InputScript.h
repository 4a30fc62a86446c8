#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class ScriptedInputDevice;
class World;

// A play session for the player: one timed step a line, at simulated seconds of the run, in time
// order. '#' starts a comment.
//   at <s> tap <x> <y> [<finger>]     a press in one frame and the release in the next
//   at <s> down <finger> <x> <y>      at <s> move <finger> <x> <y>
//   at <s> up <finger> [<x> <y>]      at <s> cancel <finger>
//   at <s> key <name>                 a key press, e.g. escape, space, a, rightalt
//   at <s> tap-object <name or path>  taps the screen point of the object's collider centre
//                                     through the main camera, found when the step runs
class InputScript {
 public:
  struct Step {
    enum class Kind { Tap, Down, Move, Up, Cancel, Key, TapObject };
    double time = 0.0;
    Kind kind = Kind::Tap;
    int finger = 0;
    Vector2 position;
    bool hasPosition = false;
    KeyCode key = KeyCode::None;
    std::string object;
    int line = 0;
  };

  // Nothing on a bad line; `error` then names the line.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

  const std::vector<Step>& Steps() const { return steps_; }

  // Makes a scripted device the world's input device and feeds it each step at its time, before
  // the frame's input is sampled. A tap-object step that cannot be aimed is logged and skipped.
  std::shared_ptr<ScriptedInputDevice> Attach(World& world) const;

 private:
  std::vector<Step> steps_;
};

}  // namespace engine
