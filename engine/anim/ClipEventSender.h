#pragma once
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class SceneObject;

// Delivers clip events as messages by method name to the components of the
// animated object. An event that no component takes is reported once per
// function name and sender, not once per frame.
class ClipEventSender {
 public:
  // `source` names the clip or asset in the warning.
  void Send(SceneObject& target, const AnimationEvent& event, std::string_view source);

 private:
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
