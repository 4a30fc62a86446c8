/*
 * Hands the pop-up motion over to an animator clip: StartPoppingUp sets the flag, and the clip's
 * end comes back through the reflected AnimationFinishedCallback. Completion is therefore timed by
 * the clip and not by this class.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/PoppingUpBase.h"

namespace farm {

// Raises its animator's "IsUp"; up when the clip sends its finished message.
class PoppingUpAnimator : public PoppingUpBase {
  ENGINE_TYPE(PoppingUpAnimator, PoppingUpBase)

 public:
  static void Reflect(engine::Fields<PoppingUpAnimator>& f) {
    f.Add("animator", &PoppingUpAnimator::animator)
        .Add("disableAnimatorOnComplete", &PoppingUpAnimator::disableAnimatorOnComplete)
        .Method("AnimationFinishedCallback", &PoppingUpAnimator::AnimationFinishedCallback);
  }

  engine::Ref<engine::Animator> animator;
  bool disableAnimatorOnComplete = false;

  void StartPoppingUp() override {
    if (animator) animator->SetBool("IsUp", true);
  }
  void AnimationFinishedCallback() {
    // Listeners are told first, so they run while the animator is still enabled.
    PoppingUpBase::PoppingUpComplete();
    // Checked again because the animator may be unset or already gone.
    if (disableAnimatorOnComplete && animator) animator->SetEnabled(false);
  }
};

}  // namespace farm
