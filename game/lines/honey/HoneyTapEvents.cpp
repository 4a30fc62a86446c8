/*
 * Relays touches on a receiver to the scene's handler, dropping the hit details.
 */
#include "game/lines/honey/HoneyTapEvents.h"

namespace farm {

void HoneyTapEvents::Awake() {
  if (!raycastReceiver) raycastReceiver = GetComponent<QZCommon::QZRaycastReceiver>();
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit) { tapHandler.Invoke(); });
}

}  // namespace farm
