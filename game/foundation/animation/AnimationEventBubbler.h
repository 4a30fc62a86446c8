#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace farm {

// Carries an animated child's finished message up to the components of its ancestors.
class AnimationEventBubbler : public engine::Component {
  ENGINE_TYPE(AnimationEventBubbler, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimationEventBubbler>& f) {
    f.Method("AnimationFinishedCallback", &AnimationEventBubbler::AnimationFinishedCallback);
  }

  void AnimationFinishedCallback() {
    if (engine::SceneObject* parent = GetSceneObject()->Parent()) parent->SendMessageUpwards("AnimationFinishedCallback");
  }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
