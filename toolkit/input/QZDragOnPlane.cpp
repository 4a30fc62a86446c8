/*
 * Eases an object toward the point where the finger's ray meets the plane controller's area. The
 * drag events store the finger point in screenPosition, and Step turns it into newPosition.
 * Exactly one of the two hooks applies that result, depending on whether rigidBody is set.
 */
#include "toolkit/input/QZDragOnPlane.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/math/Quaternion.h"

namespace QZCommon {

void QZDragOnPlane::Awake() {
  QZDrag::Awake();
  // Added first, so every later listener of these events already finds the new finger point.
  OnDragStart.Add(this, &QZDragOnPlane::PickUpScreenPosition);
  // The base runs the dragging hook before it raises OnDragging, so a transform step uses the
  // point stored by the preceding event, at first the one from OnDragStart.
  OnDragging.Add(this, &QZDragOnPlane::PickUpScreenPosition);
}

void QZDragOnPlane::PickUpScreenPosition(QZDrag* /*drag*/) { screenPosition = currentTouch.touchPosition; }

bool QZDragOnPlane::Step(engine::Vector3 current, float t) {
  QZPlaneController* plane = dragPlane.Get();
  engine::Camera* camera = engine::Camera::Main();
  if (!plane || !camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
  positionToMove = plane->GetPositionFromRay(ray, keepInPlaneArea);
  // Covers the fraction t of the remaining way: from 0 toward 8 with t = 0.25 gives 2.
  newPosition = engine::Vector3::Lerp(current, positionToMove, std::clamp(t, 0.0f, 1.0f));
  return true;
}

void QZDragOnPlane::ApplySpecificBehaviourOnUpdateWhileDragging() {
  if (rigidBody) return;
  // A frame of 0.02 s at speed 5 gives 0.1, a tenth of the remaining way; at speed 60 the product
  // 1.2 is cut to 1 and the object arrives at once.
  const float t = std::clamp(engine::Time::deltaTime() * dragSpeed, 0.0f, 1.0f);
  engine::Transform* transform = GetTransform();
  if (!Step(transform->Position(), t)) return;
  transform->SetPosition(newPosition);
  if (allignWithSurface) {
    // Step has succeeded, so dragPlane is known to be set.
    const engine::Quaternion target = dragPlane->GetPlaneTransform()->Rotation();
    transform->SetRotation(engine::Quaternion::Lerp(transform->Rotation(), target, t));
  }
}

void QZDragOnPlane::ApplySpecificBehaviourOnFixedUpdateWhileDragging() {
  engine::Rigidbody* body = rigidBody.Get();
  if (!body) return;
  const float t = std::clamp(engine::Time::fixedDeltaTime() * dragSpeed, 0.0f, 1.0f);
  // Starts from the body's position rather than the transform's, since the body is what gets
  // moved.
  if (!Step(body->Position(), t)) return;
  body->MovePosition(newPosition);
  if (allignWithSurface) {
    const engine::Quaternion target = dragPlane->GetPlaneTransform()->Rotation();
    body->MoveRotation(engine::Quaternion::Lerp(body->Rotation(), target, t));
  }
}

}  // namespace QZCommon
