#pragma once
#include "engine/physics/Rigidbody.h"
#include "toolkit/input/QZDrag.h"
#include "toolkit/input/QZPlaneController.h"

namespace QZCommon {

// Eases the dragged object toward the point under the finger on a bounded plane: its transform
// at each touching event, or, with a rigid body set, that body by kinematic moves at each
// physics step. After the release nothing moves it.
class QZDragOnPlane : public QZDrag {
  ENGINE_TYPE(QZDragOnPlane, QZDrag)

 public:
  engine::Ref<QZPlaneController> dragPlane;
  float dragSpeed = 1.0f;
  engine::Ref<engine::Rigidbody> rigidBody;
  bool keepInPlaneArea = true;
  bool allignWithSurface = false;
  engine::Vector3 positionToMove;
  engine::Vector3 newPosition;
  engine::Vector2 screenPosition;

  static void Reflect(engine::Fields<QZDragOnPlane>& fields) {
    fields.Add("dragPlane", &QZDragOnPlane::dragPlane)
        .Add("dragSpeed", &QZDragOnPlane::dragSpeed)
        .Add("rigidBody", &QZDragOnPlane::rigidBody)
        .Add("keepInPlaneArea", &QZDragOnPlane::keepInPlaneArea)
        .Add("allignWithSurface", &QZDragOnPlane::allignWithSurface);
  }

  void Awake() override;

 protected:
  void ApplySpecificBehaviourOnUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnFixedUpdateWhileDragging() override;

 private:
  void PickUpScreenPosition(QZDrag* drag);
  // One easing step of `t` toward the finger's point; false without a plane or a main camera.
  bool Step(engine::Vector3 current, float t);
};

}  // namespace QZCommon
