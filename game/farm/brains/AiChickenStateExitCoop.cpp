/*
 * Walks the chick along a fixed list of world points and completes when the walk reports its end.
 * Initialize caches the transform and the animation from the brain's object, and Start uses them
 * on each run.
 */
#include "game/farm/brains/AiChickenStateExitCoop.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "game/farm/brains/AnimalWalk.h"
#include "game/farm/brains/ChickenResourceBank.h"

namespace farm {

void AiChickenStateExitCoop::Initialize(engine::SceneObject* brain) {
  AiBaseState::Initialize(brain);
  localTransform = engine::Ref<engine::Transform>(brain->GetTransform());
  chickenAnimation = engine::Ref<ChickenAnimation>(brain->GetComponent<ChickenAnimation>());
}

void AiChickenStateExitCoop::Start() {
  if (chickenAnimation) chickenAnimation->SwitchState(ChickenStates::Walking);
  if (!localTransform) return;
  // The first point is the current position, so the walk begins where the chick stands without a
  // jump to the coop.
  const std::vector<engine::Vector3> points{
      localTransform->Position(), {-4.2f, 0.446f, -2.55f}, {-3.0f, 0.0f, -3.0f}, {-1.0f, 0.0f, -3.0f}};
  WalkAlong(localTransform.Get(), points, ChickenResourceBank::ChickenWalkSpeed(), [this] { Complete(false); });
}

void AiChickenStateExitCoop::Complete(bool wasCanceled) {
  AiBaseState::Complete(wasCanceled);
  if (localTransform) engine::Tweens::Kill(localTransform.Get());
}

}  // namespace farm
