#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/AiCowState.h"

namespace farm {

// A straight walk to the one milking spot, no grid search.
class AiCowStateWalkToMilkingSpot : public AiCowState {
 public:
  static constexpr float _walkSpeed = 2.0f;
  static constexpr engine::Vector3 _milkingPosition{-4.0f, 0.0f, 6.5f};
  AiCowStateWalkToMilkingSpot() : AiCowState(CowAnimationStates::Walking) {}

  engine::Ref<engine::Transform> localTransform;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
