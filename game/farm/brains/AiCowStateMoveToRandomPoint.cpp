#include "game/farm/brains/AiCowStateMoveToRandomPoint.h"

#include "game/farm/brains/CowHerdHub.h"

namespace farm {

void AiCowStateMoveToRandomPoint::Initialize(engine::SceneObject* brain) {
  AiRandomWalkState::Initialize(brain);
  cowAnimation = engine::Ref<CowAnimation>(brain->GetComponent<CowAnimation>());
}

bool AiCowStateMoveToRandomPoint::IsEndPointUsed(engine::Vector3 point) {
  CowHerdHub* hub = CowHerdHub::Current();
  return hub && hub->IsEndPointUsed(point);
}

void AiCowStateMoveToRandomPoint::AddEndPoint(engine::Vector3 point) {
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->AddEndPoint(point);
}

void AiCowStateMoveToRandomPoint::RemoveEndPoint(engine::Vector3 point) {
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->RemoveEndPoint(point);
}

void AiCowStateMoveToRandomPoint::OnWalkStarted() {
  if (cowAnimation) cowAnimation->SwitchState(CowAnimationStates::Walking);
}

}  // namespace farm
