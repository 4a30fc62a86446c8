/*
 * Declares the chicken's version of AiRandomWalkState, which adds a choice of clip and overrides
 * the end point hooks.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiRandomWalkState.h"
#include "game/farm/brains/ChickenAnimation.h"

namespace farm {

// A chicken's random walk, reserving its end point on the chickens' blackboard.
class AiChickenStateMoveToRandomPoint : public AiRandomWalkState {
 public:
  enum class MovementStates { Walking = 0, Running = 1 };

  // Speed and state are independent: the speed goes to the base and the state only selects the
  // clip, so a caller must pass a pair that fits together.
  AiChickenStateMoveToRandomPoint(float speed, MovementStates state) : AiRandomWalkState(speed), movementState(state) {}

  MovementStates movementState = MovementStates::Walking;
  engine::Ref<ChickenAnimation> chickenAnimation;

  void Initialize(engine::SceneObject* brain) override;

 protected:
  bool IsEndPointUsed(engine::Vector3 point) override;
  void AddEndPoint(engine::Vector3 point) override;
  void RemoveEndPoint(engine::Vector3 point) override;
  void OnWalkStarted() override;
};

}  // namespace farm
