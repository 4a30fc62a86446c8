/*
 * Counts touches towards completion, dropping those made while inactive or during the cooldown.
 */
#include "game/foundation/machines/TapInput.h"

#include "engine/loop/Clock.h"

namespace farm {

void TapInput::Awake() {
  if (!raycastReceiver) raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(GetComponent<QZCommon::QZRaycastReceiver>());
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTouch(hit); });
}

bool TapInput::IsTapOnCooldown() const { return tapCooldown != -1.0f && engine::Time::time() - lastTap < tapCooldown; }

void TapInput::OnTouch(QZCommon::QZRaycastHit) {
  if (!isActive || IsTapOnCooldown()) return;
  lastTap = engine::Time::time();
  ++currentTapCount;
  // Both counts are cast first, since integer division would give 0 for 1 of 3.
  const float progress = static_cast<float>(currentTapCount) / static_cast<float>(noOfTapsToComplete);
  InputProgressing(progress, GetTypeInfo());
  if (progress >= 1.0f) {
    InputComplete();
    currentTapCount = 0;
  }
}

}  // namespace farm
