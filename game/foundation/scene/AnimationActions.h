#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/scene/AnimationAction.h"

namespace farm {

// Lets an animation event fire scene-bound calls by name.
class AnimationActions : public engine::Component {
  ENGINE_TYPE(AnimationActions, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimationActions>& f) {
    f.Add("events", &AnimationActions::events).Method("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
  }

  std::vector<AnimationAction> events;

  // Every entry of that exact name, in order; names may repeat.
  void InvokeAnimationAction(std::string name);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
