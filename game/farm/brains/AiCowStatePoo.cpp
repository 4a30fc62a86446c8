#include "game/farm/brains/AiCowStatePoo.h"

namespace farm {

void AiCowStatePoo::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowEffectManager = engine::Ref<CowEffectManager>(brain->GetComponent<CowEffectManager>());
}

void AiCowStatePoo::Start() {
  AiCowState::Start();
  if (cowEffectManager) cowEffectManager->PlayEffect(CowEffectTypes::Sweat);
  activeInvoke = Helper::Invoke(brainObject.Get(), [this] {
    if (cowEffectManager) cowEffectManager->PlayEffect(CowEffectTypes::Poop);
    MinigameSoundPlayer::Play("CowPooping");
    activeInvoke = Helper::Invoke(brainObject.Get(), [this] { Complete(false); }, kPhaseTime);
  }, kPhaseTime);
}

void AiCowStatePoo::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
}

}  // namespace farm
