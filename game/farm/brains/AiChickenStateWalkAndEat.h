/*
 * Declares the eating state, whose members carry one meal from Start to its end and are reused for
 * the next.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/ChickenAnimation.h"
#include "game/farm/brains/ChickenFood.h"
#include "game/farm/brains/ChickenTypes.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// Walks to the oldest grain and eats it; a grain out of reach is cleared away uneaten.
class AiChickenStateWalkAndEat : public AiBaseState {
 public:
  enum class MovementStates { Walking = 0, Running = 1 };
  // The delay given to Helper::Invoke between Arrived and FoodGone, so the walk is not part of it.
  static constexpr float kEatingTime = 2.5f;

  AiChickenStateWalkAndEat(float speed, MovementStates state, ChickenTypes type)
      : movementSpeed(speed), movementState(state), chickentype(type) {}

  float movementSpeed = 0.3f;
  // Selects the walking clip only; movementSpeed sets the pace separately.
  MovementStates movementState = MovementStates::Walking;
  // Decides only whether the eating sound plays: it does for Chicken and for no other type.
  ChickenTypes chickentype = ChickenTypes::Chicken;
  engine::Ref<engine::Transform> localTransform;
  engine::Ref<ChickenAnimation> chickenAnimation;
  engine::Ref<Pathfinding> pathfinding;
  // The pending end of the meal, kept so that Cancel can stop it.
  Helper::InvokeHandle activateInvoke;
  // Set by Start and emptied by both endings, so a grain still held when Cancel runs is one that
  // was not eaten.
  engine::Ref<ChickenFood> chickenFood;

  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Cancel() override;

 private:
  void Arrived();
  void FoodGone();
};

}  // namespace farm
