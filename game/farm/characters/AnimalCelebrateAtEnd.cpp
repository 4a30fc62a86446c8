/*
 * Waits for the messenger's completion event, then makes the animal cheer after a random delay. If
 * no messenger exists when Start runs, only a direct call to Celebrate brings the cheer.
 */
#include "game/farm/characters/AnimalCelebrateAtEnd.h"

#include "engine/loop/World.h"
#include "game/foundation/minigame/MinigameMessenger.h"

namespace farm {

void AnimalCelebrateAtEnd::Start() {
  if (MinigameMessenger* messenger = MinigameMessenger::Instance()) {
    Listen(messenger->OnMinigameComplete, [this] { Celebrate(); });
  }
}

void AnimalCelebrateAtEnd::Celebrate() {
  // A second call during the wait replaces the pending cheer, so the animal does not cheer twice.
  Helper::CancelInvoke(currentInvoke);
  const float delay = engine::World::Current().GetRandom().Range(0.0f, maxCelebrateDelay);
  currentInvoke = Helper::Invoke(
      this,
      [this] {
        // The call has now run, so the handle must not be kept for a later cancel.
        currentInvoke = {};
        if (!animal) return;
        animal->PlayAnimation(AnimalAnimationType::Happy);
        animal->PlaySound(AnimalVoiceType::Cheer);
      },
      delay);
}

void AnimalCelebrateAtEnd::OnDestroy() {
  Helper::CancelInvoke(currentInvoke);
  currentInvoke = {};
}

}  // namespace farm
