/*
 * Drives a rigid body by torque instead of turning the transform. While dragged, each physics step
 * feeds the finger's angle change to the body and then reports how far the local angle has moved.
 * Undragged updates only report, in place of the base's decaying spin, so after the release the
 * body's own motion is what listeners hear of.
 */
#include "toolkit/input/FarmDragRotatePhysics.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace QZCommon {

void FarmDragRotatePhysics::Awake() {
  FarmDragRotate::Awake();
  // Reports measure from where the object starts, not from zero.
  lastAngle = LocalAngle();
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (!body) {
    FailSetup("needs a Rigidbody on its object");
    return;
  }
  body->maxAngularVelocity = maxAngularVelocity;
}

float FarmDragRotatePhysics::LocalAngle() const {
  const engine::Vector3 euler = GetTransform()->LocalEulerAngles();
  switch (axis) {
    case Axis::X: return euler.x;
    case Axis::Y: return euler.y;
    case Axis::Z: return euler.z;
    default: return 0.0f;
  }
}

void FarmDragRotatePhysics::ReportAngle() {
  const float angle = LocalAngle();
  // A turn from 350 to 10 gives -20, not 340.
  const float change = GetAngleDifferece(angle, lastAngle);
  lastAngle = angle;
  // NaN compares unequal to zero, so it needs its own test.
  if (change != 0.0f && !std::isnan(change)) OnAngleChanged.Raise(change);
}

void FarmDragRotatePhysics::ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) {
  FarmDragRotate::ApplySpecificBehaviourOnTouch(hit);
  // Runs after the base call, which may have set a new reference direction.
  lastDragAngle = CurrentDragAngle();
}

void FarmDragRotatePhysics::ApplySpecificBehaviourOnFixedUpdateWhileDragging() {
  const float angle = CurrentDragAngle();
  const float difference = GetAngleDifferece(lastDragAngle, angle);
  lastDragAngle = angle;
  lastAngleDifference = difference;
  currentRotation += difference;
  if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) {
    body->AddTorque(rotationAxis * difference * rotationPower);
  }
  ReportAngle();
}

void FarmDragRotatePhysics::ApplySpecificBehaviourOnUpdateWhenNotDragged() { ReportAngle(); }

}  // namespace QZCommon
