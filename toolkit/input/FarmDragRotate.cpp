/*
 * Turns finger positions into rotation steps. StartDragging fixes a reference direction from the
 * centre to the finger; each dragging update measures the finger's angle from it, passes the
 * change since the last update through ClampAngle and turns the object. The release converts the
 * last step into a speed, which the undragged updates apply and decay. Both phases add their steps
 * to currentRotation, so one pair of limits covers drag and spin.
 */
#include "toolkit/input/FarmDragRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "toolkit/input/QZInput.h"

namespace QZCommon {

// The axis is read from the centre once, so a later turn of the centre does not change it.
void FarmDragRotate::Awake() {
  QZDrag::Awake();
  engine::Transform* center = RotationCenter();
  switch (axis) {
    case Axis::X: rotationAxis = center->Right(); break;
    case Axis::Y: rotationAxis = center->Up(); break;
    case Axis::Z: rotationAxis = center->Forward(); break;
    default: rotationAxis = engine::Vector3::Zero(); break;
  }
}

engine::Transform* FarmDragRotate::RotationCenter() {
  if (!customRotationPoint) customRotationPoint = GetTransform();
  return customRotationPoint.Get();
}

float FarmDragRotate::SignedAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal) {
  const float y = engine::Vector3::Dot(normal, engine::Vector3::Cross(from, to));
  const float x = engine::Vector3::Dot(from, to);
  return std::atan2(y, x) * 57.29578f;
}

// From 170 to -170 the raw difference is -340, which becomes 20.
float FarmDragRotate::GetAngleDifferece(float first, float second) {
  float difference = second - first;
  if (difference > 180.0f) difference -= 360.0f;
  if (difference < -180.0f) difference += 360.0f;
  return difference;
}

float FarmDragRotate::ClampAngle(float angle) const {
  if (allowedDirection == AllowedDirection::Negative && angle > 0.0f) angle = 0.0f;
  if (allowedDirection == AllowedDirection::Positive && angle < 0.0f) angle = 0.0f;
  if (!useMinMax) return angle * rotationSpeed;
  // Returns what is left of the range: at currentRotation 80 with maxAngle 90 and rotationSpeed 2,
  // an angle of 15 asks for 110 and yields 10.
  return std::clamp(currentRotation + angle * rotationSpeed, minAngle, maxAngle) - currentRotation;
}

engine::Vector3 FarmDragRotate::FingerPoint() {
  engine::Camera* planeCamera = raycastCamera.Get();
  engine::Camera* rayCamera = cameraToUse.Get();
  if (!planeCamera || !rayCamera) return engine::Vector3::Zero();
  const engine::Vector3 center = RotationCenter()->Position();
  const engine::Transform* view = planeCamera->GetTransform();
  const engine::Plane plane(center, center + view->Up(), center + view->Right());
  const QZTouch touch = QZInput::GetTouch(currentFinger);
  const engine::Ray ray = rayCamera->ScreenPointToRay({touch.touchPosition.x, touch.touchPosition.y, 0.0f});
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return engine::Vector3::Zero();
  return ray.GetPoint(enter);
}

float FarmDragRotate::CurrentDragAngle() {
  const engine::Vector3 toFinger = (FingerPoint() - RotationCenter()->Position()).Normalized();
  return SignedAngle(dragStartDirection, toFinger, rotationAxis);
}

// Spins the object about its own position even when customRotationPoint lies elsewhere; that point
// only serves the axis and the finger's angle.
void FarmDragRotate::TurnBy(float degrees) {
  engine::Transform* transform = GetTransform();
  transform->RotateAround(transform->Position(), rotationAxis, degrees);
}

void FarmDragRotate::StartDragging(int fingerId, engine::Camera* camera, engine::Vector3 /*grabPosition*/) {
  // The finger and the camera must be set first, since FingerPoint reads both.
  currentFinger = fingerId;
  cameraToUse = camera;
  dragStartDirection = (FingerPoint() - RotationCenter()->Position()).Normalized();
  lastDragAngle = 0.0f;
}

void FarmDragRotate::StopDragging() {
  OnDragStop.Raise(this);
  EndMeasuring();
}

// With maxIdleSpeed 45, a last step of 2 degrees in a 0.02 s frame is 100 a second and is cut to
// 45.
void FarmDragRotate::EndMeasuring() {
  currentTouch.fingerId = QZTouch::kNoFingerId;
  const float frame = engine::Time::deltaTime();
  // A frame of no time gives no speed rather than an infinite one.
  idleRotationSpeed = frame > 0.0f ? std::clamp(lastAngleDifference / frame, -maxIdleSpeed, maxIdleSpeed) : 0.0f;
}

void FarmDragRotate::ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) {
  if (autoStartStop) StartDragging(hit.touch.fingerId, hit.camera.Get(), hit.worldPosition);
}

void FarmDragRotate::ApplySpecificBehaviourOnReleased(const QZTouch& /*touch*/) {
  if (autoStartStop) EndMeasuring();
}

void FarmDragRotate::ApplySpecificBehaviourOnUpdateWhileDragging() {
  const float angle = CurrentDragAngle();
  const float step = ClampAngle(GetAngleDifferece(lastDragAngle, angle));
  // The raw angle is stored even when the step was cut, so finger travel past a limit is not saved
  // up and a reversal moves the object at once.
  lastDragAngle = angle;
  lastAngleDifference = step;
  currentRotation += step;
  TurnBy(step);
}

void FarmDragRotate::ApplySpecificBehaviourOnUpdateWhenNotDragged() {
  if (std::abs(idleRotationSpeed) <= idleRotationSpeedEpsilon) return;
  const float frame = engine::Time::deltaTime();
  const float step = ClampAngle(idleRotationSpeed * frame);
  lastAngleDifference = step;
  currentRotation += step;
  TurnBy(step);
  // With idleDeceleration 1 and a 0.02 s frame the speed loses 2 percent, 45 becoming 44.1. Such a
  // decay only nears zero, so the epsilon test above is what ends the spin.
  idleRotationSpeed = engine::Mathf::Lerp(idleRotationSpeed, 0.0f, std::clamp(idleDeceleration * frame, 0.0f, 1.0f));
  OnDecelerating.Raise(this);
}

}  // namespace QZCommon
