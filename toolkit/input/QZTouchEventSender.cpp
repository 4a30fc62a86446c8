/*
 * Walks QZInput's touch list every frame and raises one event per entry, chosen by its phase. A
 * pause takes a second path: the held touches are cancelled and reported at once, without waiting
 * for the next Update.
 */
#include "toolkit/input/QZTouchEventSender.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/PersistentSingleton.h"
#include "toolkit/input/QZInput.h"

namespace QZCommon {
namespace {

// Made once per run: a sender destroyed later is not made again.
struct SenderState : engine::WorldService {
  bool initialized = false;
};

SenderState& State() { return engine::World::Current().Service<SenderState>(); }

}  // namespace

QZTouchEventSender* QZTouchEventSender::Instance() {
  using Singleton = engine::PersistentSingleton<QZTouchEventSender>;
  SenderState& state = State();
  if (state.initialized) return Singleton::Existing();
  // Set before the creation, so a call made meanwhile gets the existing object or null and does
  // not start a second one.
  state.initialized = true;
  return Singleton::Instance(kObjectName);
}

// Asks without creating; stays true after the sender is destroyed.
bool QZTouchEventSender::Initialized() { return State().initialized; }

void QZTouchEventSender::TriggerEvent(engine::Event<QZTouch>& handler, const QZTouch& touch) {
  if (handler.Empty()) return;
  handler.Raise(touch);
}

void QZTouchEventSender::Update() {
  // A copy: a handler may end the frame's list (a pause) while we walk it.
  const std::vector<QZTouch> touches = QZInput::Touches();
  for (const QZTouch& touch : touches) {
    switch (touch.touchPhase) {
      case engine::TouchPhase::Ended:
      // Listeners get one closing event either way and tell a lift from a cancellation by the
      // phase.
      case engine::TouchPhase::Canceled:
        TriggerEvent(OnTouchUp, touch);
        break;
      case engine::TouchPhase::Began:
        TriggerEvent(OnTouchDown, touch);
        break;
      // Moved and Stationary.
      default:
        TriggerEvent(OnTouching, touch);
        break;
    }
  }
}

void QZTouchEventSender::OnApplicationPause(bool paused) {
  // Resuming needs no work.
  if (!paused) return;
  for (const QZTouch& touch : QZInput::CancelHeldTouches()) TriggerEvent(OnTouchUp, touch);
}

void QZTouchEventSender::OnDestroy() { engine::PersistentSingleton<QZTouchEventSender>::Forget(this); }

}  // namespace QZCommon
