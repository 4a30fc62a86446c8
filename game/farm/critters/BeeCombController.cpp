/*
 * Counts bee deliveries into comb stages and takes a full comb's worth off on a tap. currentFrame
 * is the stage on show and stops at the last one, while totalCount keeps growing, so that surplus
 * deliveries survive until the next collection.
 */
#include "game/farm/critters/BeeCombController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void BeeCombController::IncreaseFrame() {
  if (frames.empty()) return;
  ++currentFrame;
  ++totalCount;
  // Equality makes the comb finish once: with 5 frames the fourth delivery gives 4 and finishes
  // it, while the fifth gives 5, skips this and is clamped back to 4.
  if (currentFrame == LastStage()) FinishComb();
  SetFrame(std::min(currentFrame, LastStage()));
}

void BeeCombController::SetFrame(int index) {
  currentFrame = index;
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    if (engine::SceneObject* stage = frames[i].Get()) stage->SetActive(i == index);
  }
  if (index <= 0) return;
  MinigameSoundPlayer::Play("FillingHoneyComb" + std::to_string(std::min(index, 4)));
}

void BeeCombController::CompleteInput() {
  BaseInput* input = honeyFlowerInput.Get();
  if (input && !input->ReceiveMessage("CompleteInput")) {
    engine::Log::Warning("BeeCombController: " + input->GetTypeInfo().Name() + " cannot CompleteInput");
  }
}

void BeeCombController::Shake(const char* operation) {
  engine::Component* shake = honeyShake.Get();
  if (shake && !shake->ReceiveMessage(operation)) {
    engine::Log::Warning(std::string("BeeCombController: ") + shake->GetTypeInfo().Name() + " cannot " + operation);
  }
}

void BeeCombController::FinishComb() {
  CompleteInput();
  if (BeeMoveStorage* mover = beeMoveStorage.Get()) mover->MoveStorage();
  Shake("Play");
}

void BeeCombController::TapToCollect() {
  const int last = LastStage();
  if (frames.empty() || totalCount < last) return;
  CompleteInput();
  // With 5 frames a comb costs 4: a total of 5 leaves stage 1, and a total of 9 leaves 5, which is
  // a full comb again.
  totalCount -= last;
  currentFrame = totalCount;
  // Stop has to precede FinishComb, whose Play would otherwise be cancelled at once.
  Shake("Stop");
  if (currentFrame >= last) {
    currentFrame = last;
    FinishComb();
  }
  SetFrame(currentFrame);
  beeCombCollectHandler.Invoke();
}

}  // namespace farm
