#include "game/farm/brains/AiCowStateMilked.h"

#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowHerdHub.h"

namespace farm {

void AiCowStateMilked::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowBrain = engine::Ref<AiCowBrain>(brain->GetComponent<AiCowBrain>());
  cowMovement = engine::Ref<CowMovement>(brain->GetComponent<CowMovement>());
}

void AiCowStateMilked::Start() {
  AiCowState::Start();
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->CowReadyToBeMilked(cowBrain.Get());
}

void AiCowStateMilked::Update() {
  if (cowMovement) cowMovement->Rotate(MoveDirections::Left);
}

}  // namespace farm
