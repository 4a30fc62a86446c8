#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/farm/brains/ChickenStates.h"
#include "game/foundation/animation/SvgAnimator.h"

namespace farm {

// Maps the chicken clips onto the clip animator among its children; the intro clips run on
// into their loops by themselves.
class ChickenAnimation : public engine::Component {
  ENGINE_TYPE(ChickenAnimation, engine::Component)

 public:
  static void Reflect(engine::Fields<ChickenAnimation>& f) { f.Add("chickenState", &ChickenAnimation::chickenState); }

  engine::Ref<SvgAnimator> animator;
  ChickenStates chickenState = ChickenStates::None;
  engine::Event<ChickenStates> OnSwitchingState;

  void SwitchState(ChickenStates newState);

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnClipDone(const std::string& clip);
};

}  // namespace farm
