#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "toolkit/input/QZRaycastHit.h"

namespace QZCommon {

// Sits on an object with a collider and hears the touches the raycaster lands on that collider:
// OnTouch when a finger goes down on it, OnTouching while one moves or rests on it, OnRelease when
// one is lifted over it, and OnTouchAndRelease (the tap) when that finger's press was the latest
// press on any receiver.
class QZRaycastReceiver : public engine::Component {
  ENGINE_TYPE(QZRaycastReceiver, engine::Component)

 public:
  using TouchHandler = engine::Delegate<QZRaycastHit>;

  engine::Event<QZRaycastHit> OnTouch;
  engine::Event<QZRaycastHit> OnRelease;
  engine::Event<QZRaycastHit> OnTouchAndRelease;
  engine::Event<QZRaycastHit> OnTouching;

  void OnReceiverTouch(const QZRaycastHit& hit) { Raise(OnTouch, hit); }
  void OnReceiverRelease(const QZRaycastHit& hit) { Raise(OnRelease, hit); }
  void OnReceiverTouchAndRelease(const QZRaycastHit& hit) { Raise(OnTouchAndRelease, hit); }
  void OnReceiverTouching(const QZRaycastHit& hit) { Raise(OnTouching, hit); }

 private:
  static void Raise(engine::Event<QZRaycastHit>& event, const QZRaycastHit& hit) {
    if (!event.Empty()) event.Raise(hit);
  }
};

}  // namespace QZCommon
