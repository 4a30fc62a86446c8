/*
 * Takes a grain from ChickenResourceBank, walks to it, and eats for a fixed time. The normal path
 * is Start, Arrived, then FoodGone through a delayed call. Without a grain or a path, Start goes
 * straight to FoodGone. Cancel can break in at each stage and gives the grain back.
 */
#include "game/farm/brains/AiChickenStateWalkAndEat.h"

#include "engine/tween/Tweens.h"
#include "game/farm/brains/AnimalWalk.h"
#include "game/farm/brains/ChickenResourceBank.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void AiChickenStateWalkAndEat::Initialize(engine::SceneObject* brain) {
  AiBaseState::Initialize(brain);
  localTransform = engine::Ref<engine::Transform>(brain->GetTransform());
  chickenAnimation = engine::Ref<ChickenAnimation>(brain->GetComponent<ChickenAnimation>());
  pathfinding = engine::Ref<Pathfinding>(brain->GetComponent<Pathfinding>());
}

void AiChickenStateWalkAndEat::Start() {
  chickenFood = engine::Ref<ChickenFood>(ChickenResourceBank::GetFood());
  if (!chickenFood || !localTransform || !pathfinding) return FoodGone();
  auto points = pathfinding->ConvertNodesToWorldPos(
      pathfinding->RequestPath(localTransform->Position(), chickenFood->GetTransform()->Position()));
  // No path means the grain cannot be reached, so it is destroyed, or the chicken could be sent to
  // it again.
  if (!points || points->empty()) return FoodGone();
  WalkAlong(localTransform.Get(), *points, movementSpeed, [this] { Arrived(); });
  if (chickenAnimation) {
    chickenAnimation->SwitchState(movementState == MovementStates::Running ? ChickenStates::Running : ChickenStates::Walking);
  }
}

void AiChickenStateWalkAndEat::Arrived() {
  if (chickenAnimation) chickenAnimation->SwitchState(ChickenStates::IntroEating);
  activateInvoke = Helper::Invoke(brainObject.Get(), [this] { FoodGone(); }, kEatingTime);
  if (chickentype == ChickenTypes::Chicken) MinigameSoundPlayer::Play("ChickenEating");
}

void AiChickenStateWalkAndEat::FoodGone() {
  if (chickenFood) engine::Object::Destroy(chickenFood->GetSceneObject());
  // Emptied before Complete, which may start this same state again at once and store a new grain
  // here.
  chickenFood = {};
  Complete(false);
}

// Stopping both the walk and the delayed call keeps Arrived and FoodGone from acting after the
// state has ended. The uneaten grain returns to the bank and is not destroyed.
void AiChickenStateWalkAndEat::Cancel() {
  if (localTransform) engine::Tweens::Kill(localTransform.Get());
  Helper::CancelInvoke(activateInvoke);
  activateInvoke = {};
  if (chickenFood) ChickenResourceBank::AddFood(chickenFood.Get());
  chickenFood = {};
  Complete(true);
}

}  // namespace farm
