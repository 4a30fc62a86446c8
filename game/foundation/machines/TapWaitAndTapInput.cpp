/*
 * Alternates between idle and waiting: a tap starts the clock, Update reports its fraction, and a
 * later tap or Update itself completes and returns to idle.
 */
#include "game/foundation/machines/TapWaitAndTapInput.h"

#include <algorithm>

#include "engine/loop/Clock.h"

namespace farm {

void TapWaitAndTapInput::Awake() {
  if (!raycastReceiver) raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(GetComponent<QZCommon::QZRaycastReceiver>());
  if (raycastReceiver) Listen(raycastReceiver->OnTouchAndRelease, [this](QZCommon::QZRaycastHit hit) { OnTap(hit); });
}

void TapWaitAndTapInput::ResetTimer() { timerStartTime = engine::Time::time(); }

float TapWaitAndTapInput::Fraction() const {
  // The clamp is what lets callers compare with exactly 1.0f: 3 seconds of a 2 second wait give
  // 1.5, cut to 1.
  return std::clamp((engine::Time::time() - timerStartTime) / waitingTime, 0.0f, 1.0f);
}

void TapWaitAndTapInput::OnTap(QZCommon::QZRaycastHit) {
  if (!isActive) return;
  if (!isWaitingForTimer) {
    isWaitingForTimer = true;
    ResetTimer();
    return;
  }
  // A tap before the time is up is ignored and does not restart the timer.
  if (Fraction() == 1.0f) {
    isWaitingForTimer = false;
    InputComplete();
  }
}

void TapWaitAndTapInput::Update() {
  if (!isWaitingForTimer || !isActive) return;
  const float fraction = Fraction();
  InputProgressing(fraction, GetTypeInfo());
  if (fraction == 1.0f && !doesNeedFinalTap) {
    isWaitingForTimer = false;
    InputComplete();
  }
}

}  // namespace farm
