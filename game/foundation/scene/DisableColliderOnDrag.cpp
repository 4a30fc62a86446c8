/*
 * Turns its collider off on touch and back on when the same finger lifts, listening for lifts only
 * in between.
 */
#include "game/foundation/scene/DisableColliderOnDrag.h"

#include "toolkit/input/QZTouchEventSender.h"

namespace farm {

void DisableColliderOnDrag::Awake() {
  Listen(OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTouched(hit); });
}

void DisableColliderOnDrag::OnTouched(const QZCommon::QZRaycastHit& hit) {
  if (collider) collider->SetEnabled(false);
  if (auto* sender = QZCommon::QZTouchEventSender::Instance()) {
    touchUp_ = sender->OnTouchUp.Connect(this, [this](QZCommon::QZTouch touch) { OnTouchUp(touch); });
  }
  fingerID = hit.touch.fingerId;
}

void DisableColliderOnDrag::OnTouchUp(const QZCommon::QZTouch& touch) {
  // Lifts of other fingers are ignored, so the collider stays off until the holding finger leaves.
  if (touch.fingerId != fingerID) return;
  touchUp_.Disconnect();
  if (collider) collider->SetEnabled(true);
}

}  // namespace farm
