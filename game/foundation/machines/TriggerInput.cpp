/*
 * Counts contacts made while the user drags, if they are of the configured kind and come from one
 * of draggingTriggers. Start wires up the checkers, the drag and the touch plane; OnChecker
 * filters contacts and finds the checker's index; RegisterTrigger applies the delay, reports
 * progress and completes. Drag start and stop toggle the drag collider and can send the object
 * back.
 */
#include "game/foundation/machines/TriggerInput.h"

#include "engine/loop/Clock.h"
#include "engine/tween/Tweens.h"

namespace farm {

void TriggerInput::Start() {
  for (auto& checker : triggers) {
    if (!checker) continue;
    // Every kind of contact is subscribed and OnChecker picks the wanted one, so
    // triggerInputOnState may change after Start.
    Listen(checker->OnEnterTrigger, [this](TriggerChecker* c, engine::Collider* o) { OnChecker(TriggerStates::Enter, c, o); });
    Listen(checker->OnStayTrigger, [this](TriggerChecker* c, engine::Collider* o) { OnChecker(TriggerStates::Stay, c, o); });
    Listen(checker->OnExitTrigger, [this](TriggerChecker* c, engine::Collider* o) { OnChecker(TriggerStates::Exit, c, o); });
  }
  if (dragObject) {
    dragOnPlane = engine::Ref<DragOnPlane>(dragObject->GetComponent<DragOnPlane>());
    // Taken once, so each return goes to the place held at Start, not to where the latest drag
    // began.
    dragObjectStartPosition = dragObject->Position();
  }
  if (dragOnPlane) {
    Listen(dragOnPlane->OnDragStart, [this](QZCommon::QZDrag*) { OnDragStarted(); });
    Listen(dragOnPlane->OnDragStop, [this](QZCommon::QZDrag*) { OnDragStopped(); });
  }
  if (touchPlaneRaycastReceiver) {
    Listen(touchPlaneRaycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit hit) {
      if (dragOnPlane) dragOnPlane->ReallyForceStartDragging(hit);
    });
  }
}

void TriggerInput::Update() {
  if (!dragObject) return;
  for (auto& follower : transformsWhichFollows) {
    if (follower) follower->SetPosition(dragObject->Position());
  }
}

// lastTimeTriggered begins at 0, so hits within the first delayBetweenTriggers of the clock do not
// count either.
bool TriggerInput::CanRegisterTrigger() const { return engine::Time::time() - lastTimeTriggered > delayBetweenTriggers; }

void TriggerInput::OnChecker(TriggerStates state, TriggerChecker* checker, engine::Collider* other) {
  if (!isActive || !dragOnPlane || !dragOnPlane->userDragging() || state != triggerInputOnState) return;
  bool fromDraggedObject = false;
  for (auto& trigger : draggingTriggers) fromDraggedObject = fromDraggedObject || trigger.Get() == other;
  if (!fromDraggedObject) return;
  int id = -1;
  for (size_t i = 0; i < triggers.size(); ++i) {
    // The id is the checker's index in triggers; if it is listed twice, the last index wins.
    if (triggers[i].Get() == checker) id = static_cast<int>(i);
  }
  RegisterTrigger(id);
}

void TriggerInput::RegisterTrigger(int triggerId) {
  if (!CanRegisterTrigger()) return;
  ++currentTriggerCount;
  const float progress = static_cast<float>(currentTriggerCount) / static_cast<float>(noOfTriggersToComplete);
  InputProgressing(progress, sendTriggerIdAsInputId ? triggerId : controllerId, GetTypeInfo());
  if (progress >= 1.0f) {
    InputComplete();
    currentTriggerCount = 0;
  }
  // Set for counted hits alone. With Stay and a delay of 0.1, a resting contact therefore counts
  // again once more than 0.1 seconds have passed.
  lastTimeTriggered = engine::Time::time();
}

void TriggerInput::OnDragStarted() {
  if (toggleDragColliderOnDrag && dragCollider) dragCollider->SetEnabled(false);
}

void TriggerInput::OnDragStopped() {
  if (isReturningOnRelease && dragObject) engine::Tweens::Move(dragObject.Get(), dragObjectStartPosition, 0.25f);
  if (toggleDragColliderOnDrag && dragCollider) dragCollider->SetEnabled(true);
}

}  // namespace farm
