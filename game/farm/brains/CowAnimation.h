#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/farm/brains/CowAnimationStates.h"
#include "game/foundation/animation/SvgAnimator.h"

namespace farm {

// Maps the cow clips onto the clip animator among its children; a few clips run on by themselves.
class CowAnimation : public engine::Component {
  ENGINE_TYPE(CowAnimation, engine::Component)

 public:
  static void Reflect(engine::Fields<CowAnimation>& f) { f.Add("cowState", &CowAnimation::cowState); }

  engine::Ref<SvgAnimator> animator;
  CowAnimationStates cowState = CowAnimationStates::None;
  engine::Event<CowAnimationStates> OnSwitchingState;

  void SwitchState(CowAnimationStates newState);

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnClipDone(const std::string& clip);
};

}  // namespace farm
