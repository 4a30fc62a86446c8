#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// A hint played by an animator: its state machine runs the hint while "IsPlayingHint" is set,
// and an AnimationHintDisabler on the hint's last state clears it.
class HintAnimation : public HintBaseObject {
  ENGINE_TYPE(HintAnimation, HintBaseObject)

 public:
  static constexpr const char* kPlayingParameter = "IsPlayingHint";

  static void Reflect(engine::Fields<HintAnimation>& f) { f.Add("animator", &HintAnimation::animator); }

  engine::Ref<engine::Animator> animator;

 protected:
  void PlayHintAnimation() override {
    if (engine::Animator* target = animator.Get()) target->SetBool(kPlayingParameter, true);
  }
  void StopHintAnimation() override {}
};

}  // namespace farm
