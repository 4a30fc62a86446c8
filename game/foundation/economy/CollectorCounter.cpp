/*
 * Switches the sign between a number picture and the check mark, and can pulse it on a change.
 * UpdateNumber decides which of the two is visible, and the toggles act only when the state
 * differs.
 */
#include "game/foundation/economy/CollectorCounter.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace farm {

void CollectorCounter::Start() {
  if (numberRenderer) numberObj = engine::Ref<engine::SceneObject>(numberRenderer->GetSceneObject());
  // This also switches the number on, so the two toggles that hide everything have to come after
  // it.
  UpdateNumber(defaultNumber, false);
  // The sign shows nothing until its collector pops up.
  ToggleNumbers(false);
  ToggleCheckmark(false);
}

void CollectorCounter::ToggleNumbers(bool active) {
  if (numberObj && numberObj->ActiveSelf() != active) numberObj->SetActive(active);
}

void CollectorCounter::ToggleCheckmark(bool active) {
  if (checkmarkObj && checkmarkObj->ActiveSelf() != active) checkmarkObj->SetActive(active);
}

void CollectorCounter::UpdateNumber(int newNumber, bool shouldAnimate) {
  // With six pictures, 0 to 5 are accepted, and 6 returns before anything is toggled.
  if (newNumber < 0 || newNumber >= static_cast<int>(svgNumbers.size())) return;
  ToggleNumbers(newNumber > 0);
  ToggleCheckmark(newNumber == 0);
  shownNumber = newNumber;
  if (numberRenderer) numberRenderer->SetAsset(svgNumbers[newNumber]);
  if (!shouldAnimate) return;
  engine::Ref<CollectorCounter> self(this);
  // The pulse takes 0.4 seconds: 0.2 up to double size, then 0.2 back in OnScaledUp.
  engine::Tweens::Scale(GetTransform(), 2.0f, 0.2f).OnComplete([self] {
    if (self) self->OnScaledUp();
  });
}

void CollectorCounter::OnScaledUp() { engine::Tweens::Scale(GetTransform(), 1.0f, 0.2f); }

}  // namespace farm
