#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "game/foundation/hints/HintAnimation.h"

namespace farm {

// On the state that ends a hint: entering it lets the animator go back to idle.
class AnimationHintDisabler : public engine::StateMachineBehaviour {
  ENGINE_TYPE(AnimationHintDisabler, engine::StateMachineBehaviour)

 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    animator.SetBool(HintAnimation::kPlayingParameter, false);
  }
};

}  // namespace farm
