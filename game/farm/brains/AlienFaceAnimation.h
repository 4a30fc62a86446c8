#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/SvgAnimator.h"

namespace farm {

enum class AlienFaceAnimationStates { None = 0, Normal, BeAmazed, Carry, Laugh, LookDown };

// The UFO pilot's face: a clip per look, on the animator of its own object.
class AlienFaceAnimation : public engine::Component {
  ENGINE_TYPE(AlienFaceAnimation, engine::Component)

 public:
  static constexpr std::string_view _normalClip = "Normal";
  static constexpr std::string_view _beAmazedClip = "BeAmazed";
  static constexpr std::string_view _carryClip = "Carry";
  static constexpr std::string_view _laughClip = "Laugh";
  static constexpr std::string_view _lookDownClip = "LookDown";

  static void Reflect(engine::Fields<AlienFaceAnimation>& f) { f.Add("faceState", &AlienFaceAnimation::faceState); }

  engine::Ref<SvgAnimator> animator;
  AlienFaceAnimationStates faceState = AlienFaceAnimationStates::None;
  engine::Event<AlienFaceAnimationStates> OnSwitchingState;

  void SwitchState(AlienFaceAnimationStates newState);

  void Awake() override { animator = engine::Ref<SvgAnimator>(GetComponent<SvgAnimator>()); }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
