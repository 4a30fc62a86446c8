/*
 * Moves the dragged object part of the way, step by step, toward the plane position found from the
 * camera ray through the touch. Drag events store the touch point and Follow uses it, running in
 * the fixed update when there is a rigid body and in the normal update otherwise, so a single path
 * moves the object.
 */
#include "game/foundation/machines/DragOnPlane.h"

#include "engine/loop/Clock.h"
#include "engine/render/Camera.h"

namespace farm {

void DragOnPlane::Awake() {
  QZDrag::Awake();
  auto store = [this](QZCommon::QZDrag*) { screenPosition = currentTouch.touchPosition; };
  Listen(OnDragStart, store);
  Listen(OnDragging, store);
}

void DragOnPlane::ApplySpecificBehaviourOnUpdateWhileDragging() {
  QZDrag::ApplySpecificBehaviourOnUpdateWhileDragging();
  if (!rigidBody) Follow(engine::Time::deltaTime() * dragSpeed, false);
}

void DragOnPlane::ApplySpecificBehaviourOnFixedUpdateWhileDragging() {
  QZDrag::ApplySpecificBehaviourOnFixedUpdateWhileDragging();
  if (rigidBody) Follow(engine::Time::fixedDeltaTime() * dragSpeed, true);
}

void DragOnPlane::Follow(float step, bool throughBody) {
  engine::Camera* camera = engine::Camera::Main();
  if (!dragPlane || !camera) return;
  engine::Transform* t = GetTransform();
  positionToMove = dragPlane->GetPositionFromRay(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}));
  // The step is a fraction of the remaining distance: 0.02 seconds at a dragSpeed of 5 covers a
  // tenth of it.
  newPosition = engine::Vector3::Lerp(t->Position(), positionToMove, step);
  engine::Quaternion rotation = t->Rotation();
  if (allignWithSurface) rotation = engine::Quaternion::Lerp(rotation, dragPlane->Transform()->Rotation(), step);
  if (throughBody) {
    rigidBody->MovePosition(newPosition);
    rigidBody->MoveRotation(rotation);
    return;
  }
  t->SetPosition(newPosition);
  t->SetRotation(rotation);
}

}  // namespace farm
