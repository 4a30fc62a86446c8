/*
 * Tracks the finger that touched the receiver and moves the object back to its starting position
 * shortly after that finger lifts. A touch stores the finger's id; the matching lift clears it and
 * schedules ReturnIfFree. That check starts the move only if no new touch has set the id again.
 */
#include "game/foundation/scene/ReturnToOriginalPointAfterDrag.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace farm {

void ReturnToOriginalPointAfterDrag::Start() {
  if (auto* sender = QZCommon::QZTouchEventSender::Instance()) {
    Listen(sender->OnTouchUp, [this](QZCommon::QZTouch touch) { OnTouchUp(touch); });
  }
  if (QZCommon::QZRaycastReceiver* receiver = raycastReceiver.Get()) {
    Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTouch(hit); });
  }
  originalPosition = GetTransform()->Position();
}

void ReturnToOriginalPointAfterDrag::OnDestroy() {
  engine::Tweens::Kill(GetTransform());
  // The pending call captures this, so it must not outlive the component.
  Helper::CancelInvoke(returningInvoke);
  returningInvoke = {};
}

void ReturnToOriginalPointAfterDrag::OnTouch(const QZCommon::QZRaycastHit& hit) { fingerId = hit.touch.fingerId; }

void ReturnToOriginalPointAfterDrag::OnTouchUp(const QZCommon::QZTouch& touch) {
  if (touch.fingerId != fingerId) return;
  fingerId = QZCommon::QZTouch::kNoFingerId;
  // At most one return is pending: a new lift replaces the earlier one and restarts the wait.
  Helper::CancelInvoke(returningInvoke);
  returningInvoke = Helper::Invoke(this, [this] { ReturnIfFree(); }, kReturnDelay);
}

void ReturnToOriginalPointAfterDrag::ReturnIfFree() {
  returningInvoke = {};
  if (fingerId != QZCommon::QZTouch::kNoFingerId) return;
  engine::Tweens::Move(GetTransform(), originalPosition, returnTime);
}

}  // namespace farm
