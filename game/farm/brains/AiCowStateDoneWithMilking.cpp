#include "game/farm/brains/AiCowStateDoneWithMilking.h"

#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowHerdHub.h"

namespace farm {

void AiCowStateDoneWithMilking::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowBrain = engine::Ref<AiCowBrain>(brain->GetComponent<AiCowBrain>());
}

void AiCowStateDoneWithMilking::Start() {
  AiCowState::Start();
  activeInvoke = Helper::Invoke(brainObject.Get(), [this] {
    if (CowHerdHub* hub = CowHerdHub::Current()) hub->CowMilkingDone(cowBrain.Get());
    Complete(false);
  }, kDoneTime);
}

void AiCowStateDoneWithMilking::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
}

}  // namespace farm
