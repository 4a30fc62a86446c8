/*
 * Passes the receiver's touch events on while the scene object is active, and remembers which
 * finger touched last so its lift can be reported wherever it happens.
 */
#include "game/foundation/machines/TapEventInput.h"

#include "engine/core/SceneObject.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace farm {

void TapEventInput::Awake() {
  if (!raycastReceiver) raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(GetComponent<QZCommon::QZRaycastReceiver>());
  if (raycastReceiver) {
    Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit hit) {
      if (!GetSceneObject()->ActiveSelf()) return;
      // Holds a finger id despite its name. A second finger replaces the first, whose lift then no
      // longer matches.
      isTouched = hit.touch.fingerId;
      OnTouchHandler.Raise();
    });
    Listen(raycastReceiver->OnRelease, [this](QZCommon::QZRaycastHit) {
      if (GetSceneObject()->ActiveSelf()) OnReleaseHandler.Raise();
    });
    Listen(raycastReceiver->OnTouchAndRelease, [this](QZCommon::QZRaycastHit) {
      if (GetSceneObject()->ActiveSelf()) OnTouchAndReleaseHandler.Raise();
    });
  }
  // The sender is persistent; the subscription still ends with this component.
  if (auto* sender = QZCommon::QZTouchEventSender::Instance()) {
    Listen(sender->OnTouchUp, [this](QZCommon::QZTouch touch) {
      if (touch.fingerId != isTouched) return;
      // Cleared before raising, so handlers already see -1. Unlike the three events above, this
      // one does not check ActiveSelf.
      isTouched = -1;
      OnReleaseAnywhereHandler.Raise();
    });
  }
}

}  // namespace farm
