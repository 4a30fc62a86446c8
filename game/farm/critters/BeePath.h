#pragma once
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/PathAnimation.h"
#include "game/foundation/machines/BaseInput.h"

namespace farm {

// A flower's two flights: from the bees' home to it, and back (flown in reverse order).
class BeePath : public engine::Component {
  ENGINE_TYPE(BeePath, engine::Component)

 public:
  static void Reflect(engine::Fields<BeePath>& f) {
    f.Add("path", &BeePath::path).Add("pathBack", &BeePath::pathBack).Add("honeyFlowerInput", &BeePath::honeyFlowerInput);
  }

  engine::Ref<engine::PathAnimation> path;
  engine::Ref<engine::PathAnimation> pathBack;
  // The flower's input; the bee finishes it by name, so this layer needs no line's types.
  engine::Ref<BaseInput> honeyFlowerInput;

  // A follow object's flight through `waypoints` with an authored path's timing, kind and easing
  // (its curve, when it has one, is the easing in effect).
  static engine::Tween Fly(engine::Transform* follower, std::span<const engine::Vector3> waypoints,
                           const engine::PathAnimation& settings, float duration);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
