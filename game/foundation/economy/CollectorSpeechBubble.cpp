/*
 * Pops the bubble up with a number or the check box and schedules its hiding. Hidden means scale
 * zero here; the object itself is not switched off.
 */
#include "game/foundation/economy/CollectorSpeechBubble.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void CollectorSpeechBubble::Start() {
  if (numberAnimator) numberObj = engine::Ref<engine::SceneObject>(numberAnimator->GetSceneObject());
  HideBubble();
}

void CollectorSpeechBubble::HideBubble() {
  // A growth still running would scale the bubble up again after it was set to zero.
  engine::Tweens::Kill(GetTransform());
  GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void CollectorSpeechBubble::UpdateNumbers(int newNumber) {
  // The number is used directly as the frame index, so frame 3 has to show a 3.
  if (numberAnimator) numberAnimator->frameIndex = static_cast<float>(newNumber);
  if (numberObj) numberObj->SetActive(newNumber > 0);
}

void CollectorSpeechBubble::UpdateCheckbox(int newNumber) {
  if (checkboxObj) checkboxObj->SetActive(newNumber == 0);
}

void CollectorSpeechBubble::ShowNumber(int newNumber) {
  engine::Tweens::Scale(GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
  UpdateNumbers(newNumber);
  UpdateCheckbox(newNumber);
  // A newer number keeps the bubble up for its own two seconds.
  StopRoutine(hideRoutine);
  hideRoutine = StartRoutine(Helper::DelayRun(
      [this, newNumber] {
        // The number is captured per call: 3 hides the bubble when the time is up, 0 leaves it
        // standing.
        if (newNumber > 0) HideBubble();
      },
      showTime));
}

}  // namespace farm
