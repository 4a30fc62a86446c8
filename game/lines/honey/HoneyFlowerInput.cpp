/*
 * Counts taps up to the required number, reports each as a fraction, and leaves completion to a
 * later Finish or CompleteInput.
 */
#include "game/lines/honey/HoneyFlowerInput.h"

namespace farm {

void HoneyFlowerInput::Awake() {
  if (!raycastReceiver) raycastReceiver = GetComponent<QZCommon::QZRaycastReceiver>();
  if (!raycastReceiver) return;
  auto& event = useTouch ? raycastReceiver->OnTouch : raycastReceiver->OnTouchAndRelease;
  Listen(event, [this](QZCommon::QZRaycastHit) { OnTap(); });
}

float HoneyFlowerInput::Fraction() const {
  return noOfTapsToComplete > 0 ? static_cast<float>(currentTapCount) / static_cast<float>(noOfTapsToComplete) : 1.0f;
}

void HoneyFlowerInput::OnTap() {
  // The full count stays until completion, which is what keeps a waiting flower deaf. With three
  // taps needed, the reports are 1/3, 2/3 and 1.
  if (!isActive || currentTapCount >= noOfTapsToComplete) return;
  ++currentTapCount;
  const float progress = Fraction();
  InputProgressing(progress, GetTypeInfo());
  if (progress >= 1.0f) flowerReadyHandler.Invoke();
}

void HoneyFlowerInput::Finish() {
  if (Fraction() < 1.0f) return;
  InputComplete();
  currentTapCount = 0;
}

// Unlike Finish, this completes whatever the count is.
void HoneyFlowerInput::CompleteInput() {
  InputComplete();
  currentTapCount = 0;
}

}  // namespace farm
