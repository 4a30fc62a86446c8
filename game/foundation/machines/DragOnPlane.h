#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/machines/PlaneController.h"
#include "toolkit/input/QZDrag.h"

namespace farm {

// The game's plane drag: eases its object toward the point of its plane under the finger.
class DragOnPlane : public QZCommon::QZDrag {
  ENGINE_TYPE(DragOnPlane, QZCommon::QZDrag)

 public:
  static void Reflect(engine::Fields<DragOnPlane>& f) {
    f.Add("dragPlane", &DragOnPlane::dragPlane)
        .Add("dragSpeed", &DragOnPlane::dragSpeed)
        .Add("allignWithSurface", &DragOnPlane::allignWithSurface)
        .Add("rigidBody", &DragOnPlane::rigidBody);
  }

  engine::Ref<PlaneController> dragPlane;
  float dragSpeed = 1.0f;
  bool allignWithSurface = false;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Vector3 positionToMove;
  engine::Vector3 newPosition;
  engine::Vector2 screenPosition;

  DragOnPlane() = default;
  void Awake() override;
  // Starts a drag from a hit on any receiver, not only this drag's own.
  void ReallyForceStartDragging(QZCommon::QZRaycastHit hit) { HandleOnTouch(hit); }

 protected:
  void ApplySpecificBehaviourOnUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnFixedUpdateWhileDragging() override;

 private:
  void Follow(float step, bool throughBody);
};

}  // namespace farm
