#include "game/farm/brains/AiCowStateBrush.h"

namespace farm {

void AiCowStateBrush::Start() {
  AiCowState::Start();
  brushingSoundId = MinigameSoundPlayer::Play("Brush");
}

void AiCowStateBrush::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  MinigameSoundPlayer::Stop(brushingSoundId, 0.4f);
  brushingSoundId = -1;
}

}  // namespace farm
