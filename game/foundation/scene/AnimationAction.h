#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/UIEvent.h"

namespace farm {

// A named set of scene-bound calls that an animation event fires by that name.
struct AnimationAction {
  using ActionEvent = engine::UIEvent<>;

  std::string name;
  ActionEvent actionEvent;

  void InvokeAnimationAction() { actionEvent.Invoke(); }

  static void Reflect(engine::Fields<AnimationAction>& f) {
    f.Add("name", &AnimationAction::name).Add("actionEvent", &AnimationAction::actionEvent);
  }
};

}  // namespace farm
