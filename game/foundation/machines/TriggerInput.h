/*
 * Declares an input driven by dragging one object over a set of checkers. The reflected fields
 * choose which contacts count, how many are needed and how the object behaves around a drag; the
 * remaining fields hold what Start looks up and the running count. Contacts go through OnChecker
 * to RegisterTrigger, which owns the count and the time of the last hit.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/foundation/machines/BaseInput.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "game/foundation/machines/TriggerChecker.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// Counts the hits of a dragged object's triggers on the listed checkers, at most one per
// delayBetweenTriggers.
class TriggerInput : public BaseInput {
  ENGINE_TYPE(TriggerInput, BaseInput)

 public:
  enum class TriggerStates : int32_t { Enter = 0, Stay = 1, Exit = 2 };

  static void Reflect(engine::Fields<TriggerInput>& f) {
    f.Add("noOfTriggersToComplete", &TriggerInput::noOfTriggersToComplete)
        .Add("delayBetweenTriggers", &TriggerInput::delayBetweenTriggers)
        .Add("dragObject", &TriggerInput::dragObject)
        .Add("dragCollider", &TriggerInput::dragCollider)
        .Add("toggleDragColliderOnDrag", &TriggerInput::toggleDragColliderOnDrag)
        .Add("triggerInputOnState", &TriggerInput::triggerInputOnState)
        .Add("sendTriggerIdAsInputId", &TriggerInput::sendTriggerIdAsInputId)
        .Add("triggers", &TriggerInput::triggers)
        .Add("transformsWhichFollows", &TriggerInput::transformsWhichFollows)
        .Add("isReturningOnRelease", &TriggerInput::isReturningOnRelease)
        .Add("touchPlaneRaycastReceiver", &TriggerInput::touchPlaneRaycastReceiver)
        .Add("draggingTriggers", &TriggerInput::draggingTriggers);
  }

  int noOfTriggersToComplete = 1;
  // Seconds that must be exceeded between two counted hits, shared by all checkers rather than
  // kept for each.
  float delayBetweenTriggers = 0.1f;
  engine::Ref<engine::Transform> dragObject;
  engine::Ref<engine::Collider> dragCollider;
  // When set, dragCollider is off from drag start to drag stop.
  bool toggleDragColliderOnDrag = false;
  TriggerStates triggerInputOnState = TriggerStates::Enter;
  // When set, progress is reported under the index of the checker that was hit instead of
  // controllerId, so the order of triggers matters.
  bool sendTriggerIdAsInputId = false;
  std::vector<engine::Ref<TriggerChecker>> triggers;
  std::vector<engine::Ref<engine::Transform>> transformsWhichFollows;
  bool isReturningOnRelease = false;
  engine::Ref<QZCommon::QZRaycastReceiver> touchPlaneRaycastReceiver;
  // The colliders accepted as the dragged object's own; with an empty list no contact counts.
  std::vector<engine::Ref<engine::Collider>> draggingTriggers;
  // Looked up on dragObject in Start. Without it OnChecker rejects every contact.
  engine::Ref<DragOnPlane> dragOnPlane;
  engine::Vector3 dragObjectStartPosition;
  int currentTriggerCount = 0;
  float lastTimeTriggered = 0.0f;

  void Start() override;
  void Update() override;
  // Leaves lastTimeTriggered alone, so the delay after the last hit still holds.
  void Reset() override { currentTriggerCount = 0; }
  bool CanRegisterTrigger() const;
  void OnChecker(TriggerStates state, TriggerChecker* checker, engine::Collider* other);
  void RegisterTrigger(int triggerId);

 private:
  void OnDragStarted();
  void OnDragStopped();
};

}  // namespace farm
