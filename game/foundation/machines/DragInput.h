#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/ColliderEventListener.h"
#include "toolkit/input/QZDragOnPlane.h"

namespace farm {

// Counts drops of a dragged object onto target colliders; the drop reports under the id of the
// target touched first. It ignores isActive: the line decides when its object can be dragged.
class DragInput : public BaseInput {
  ENGINE_TYPE(DragInput, BaseInput)

 public:
  static void Reflect(engine::Fields<DragInput>& f) {
    f.Add("noOfReleasesToComplete", &DragInput::noOfReleasesToComplete)
        .Add("draggingObject", &DragInput::draggingObject)
        .Add("dragOnPlane", &DragInput::dragOnPlane)
        .Add("targetColliders", &DragInput::targetColliders)
        .Add("isReturningOnRelease", &DragInput::isReturningOnRelease)
        .Add("transformsWhichFollows", &DragInput::transformsWhichFollows);
  }

  int noOfReleasesToComplete = 1;
  engine::Ref<engine::Transform> draggingObject;
  engine::Ref<QZCommon::QZDragOnPlane> dragOnPlane;
  std::vector<engine::Ref<engine::Collider>> targetColliders;
  bool isReturningOnRelease = false;
  std::vector<engine::Ref<engine::Transform>> transformsWhichFollows;
  engine::Ref<QZCommon::ColliderEventListener> draggingObjEventListener;
  std::vector<int> colliderIdsTriggered;
  engine::Vector3 dragObjectStartPosition;
  int releaseCounter = 0;

  void Start() override;
  void Update() override;
  void ReturnDraggingObject();
  void OnTriggerEntered(engine::Collider* other);
  void OnTriggerExited(engine::Collider* other);
  void OnDragStarted();
  void OnDragStopped();

 private:
  int TargetId(const engine::Collider* collider) const;
};

}  // namespace farm
