#include "game/lines/honey/HoneyRotateFeedBack.h"

#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void HoneyRotateFeedBack::Play(float) {
  if (!isTaping || rotateParticles.empty()) return;
  // The first system stands for all: while it still plays, the burst is not over.
  if (engine::ParticleSystem* first = rotateParticles.front().Get(); first && first->IsPlaying()) return;
  for (const auto& system : rotateParticles) {
    if (system) system->Play();
  }
  MinigameSoundPlayer::Play("HoneyMachineValve");
}

}  // namespace farm
