/*
 * Subscribes to the four events of the receiver on the same object and writes one log line for
 * each, naming object, event and finger.
 */
#include "toolkit/input/QZRaycastReceiverLogger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace QZCommon {

void QZRaycastReceiverLogger::Start() {
  auto* receiver = GetComponent<QZRaycastReceiver>();
  // Without a receiver the component stays idle after this one warning.
  if (!receiver) {
    engine::Log::Warning("QZRaycastReceiverLogger: no receiver on " + GetSceneObject()->Name());
    return;
  }
  receiver->OnTouch.Add(this, [this](QZRaycastHit hit) { Write("OnTouch", hit); });
  receiver->OnTouching.Add(this, [this](QZRaycastHit hit) {
    // Only resting touches are filtered; a Moved touch is logged whatever the setting.
    if (logStationary || hit.touch.touchPhase != engine::TouchPhase::Stationary) Write("OnTouching", hit);
  });
  receiver->OnRelease.Add(this, [this](QZRaycastHit hit) { Write("OnRelease", hit); });
  receiver->OnTouchAndRelease.Add(this, [this](QZRaycastHit hit) { Write("OnTouchAndRelease", hit); });
}

void QZRaycastReceiverLogger::Write(const char* event, const QZRaycastHit& hit) const {
  engine::Log::Info(GetSceneObject()->Name() + " " + event + " finger " + std::to_string(hit.touch.fingerId));
}

}  // namespace QZCommon
