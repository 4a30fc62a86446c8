#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "game/foundation/animation/PopableObject.h"

namespace farm {

// Pops its renderers up and raises its animators' "IsUp"; up once every animator's clip has
// sent its finished message.
class AnimatorPopUpObject : public PopableObject {
  ENGINE_TYPE(AnimatorPopUpObject, PopableObject)

 public:
  static void Reflect(engine::Fields<AnimatorPopUpObject>& f) {
    f.Add("animators", &AnimatorPopUpObject::animators)
        .Add("disableAnimatorsOnComplete", &AnimatorPopUpObject::disableAnimatorsOnComplete)
        .Method("AnimationFinishedCallback", &AnimatorPopUpObject::AnimationFinishedCallback);
  }

  std::vector<engine::Ref<engine::Animator>> animators;
  bool disableAnimatorsOnComplete = false;
  int currentlyPoppingObjects = 0;

  void PopUp(float popTime) override;
  void OnPopUpComplete() override;
  void AnimationFinishedCallback() { OnPopUpComplete(); }
};

}  // namespace farm
