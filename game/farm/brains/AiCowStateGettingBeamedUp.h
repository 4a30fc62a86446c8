#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/brains/AiCowState.h"

namespace farm {

// Lifted by the UFO's beam; dropped back with a squash when switched on.
class AiCowStateGettingBeamedUp : public AiCowState {
 public:
  AiCowStateGettingBeamedUp() : AiCowState(CowAnimationStates::IntroKidnapping) {}

  engine::Ref<engine::Transform> cowTransform;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
