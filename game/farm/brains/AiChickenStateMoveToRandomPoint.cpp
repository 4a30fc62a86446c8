/*
 * Fills in the hooks of the inherited random walk for chickens. End points go to the static
 * ChickenResourceBank, so chickens see each other's reservations and avoid sharing a target.
 */
#include "game/farm/brains/AiChickenStateMoveToRandomPoint.h"

#include "game/farm/brains/ChickenResourceBank.h"

namespace farm {

void AiChickenStateMoveToRandomPoint::Initialize(engine::SceneObject* brain) {
  AiRandomWalkState::Initialize(brain);
  chickenAnimation = engine::Ref<ChickenAnimation>(brain->GetComponent<ChickenAnimation>());
}

bool AiChickenStateMoveToRandomPoint::IsEndPointUsed(engine::Vector3 point) { return ChickenResourceBank::IsEndPointUsed(point); }
void AiChickenStateMoveToRandomPoint::AddEndPoint(engine::Vector3 point) { ChickenResourceBank::AddEndPoint(point); }
void AiChickenStateMoveToRandomPoint::RemoveEndPoint(engine::Vector3 point) { ChickenResourceBank::RemoveEndPoint(point); }

void AiChickenStateMoveToRandomPoint::OnWalkStarted() {
  if (!chickenAnimation) return;
  // Only the clip is chosen here; the pace was already fixed by the speed given to the
  // constructor.
  chickenAnimation->SwitchState(movementState == MovementStates::Running ? ChickenStates::Running : ChickenStates::Walking);
}

}  // namespace farm
