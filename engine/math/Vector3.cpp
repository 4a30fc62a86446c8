/*
 * Implements the 3D vector operations that need roots, trigonometry or rotations. Slerp and
 * RotateTowards split a vector into length and unit direction, turn the direction through
 * TurnDirection and a quaternion, then scale it back. Where a direction is undefined, as for very
 * short or opposite vectors, each falls back to a straight-line move or an arbitrary perpendicular
 * axis.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

Vector3 Vector3::Normalized() const {
  float magnitude = Magnitude();
  if (magnitude > 1e-5f) return *this / magnitude;
  return Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float sqrDistance = delta.SqrMagnitude();
  // Arriving returns target itself, free of rounding; the zero test keeps the division below from
  // being 0/0.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
  return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Only the sign of this product is used, so the length of axis does not affect the angle.
  float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
  return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqrMagnitude = Dot(onNormal, onNormal);
  if (sqrMagnitude < 1e-30f) return Zero();
  // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) onto (2, 0,
  // 0) gives (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

// With a zero planeNormal the projection is zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

namespace {

// Any unit axis perpendicular to v (v non-zero).
Vector3 AnyPerpendicular(Vector3 v) {
  Vector3 axis = Vector3::Cross(v, Vector3::Right());
  // The cross product vanishes when v lies along X, so Up is used instead. The limit scales with
  // v, so its length does not matter.
  if (axis.SqrMagnitude() < 1e-6f * v.SqrMagnitude()) axis = Vector3::Cross(v, Vector3::Up());
  return axis.Normalized();
}

// Rotates unit direction `from` towards unit direction `to` by `fraction` of the angle between them.
Vector3 TurnDirection(Vector3 from, Vector3 to, float fraction) {
  float angle = Vector3::Angle(from, to);
  // For almost equal directions the cross product is too small to give a reliable axis, and a
  // normalised lerp is practically the same. The angle is in degrees here.
  if (angle < 1e-4f) return Vector3::LerpUnclamped(from, to, fraction).Normalized();
  Vector3 axis = Vector3::Cross(from, to);
  // Opposite directions define no single plane to turn in, so one perpendicular axis is picked.
  if (axis.SqrMagnitude() < 1e-12f) axis = AnyPerpendicular(from);
  return Quaternion::AngleAxis(angle * fraction, axis) * from;
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  float magnitudeA = a.Magnitude();
  float magnitudeB = b.Magnitude();
  // A near-zero vector has no usable direction, so the blend is a straight line.
  if (magnitudeA < 1e-6f || magnitudeB < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 direction = TurnDirection(a / magnitudeA, b / magnitudeB, t);
  // Halfway from (2, 0, 0) to (0, 4, 0) this gives length 3 at 45 degrees.
  return direction * Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  float magnitudeCurrent = current.Magnitude();
  float magnitudeTarget = target.Magnitude();
  if (magnitudeCurrent < 1e-6f || magnitudeTarget < 1e-6f) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  Vector3 from = current / magnitudeCurrent;
  Vector3 to = target / magnitudeTarget;
  // Angle returns degrees, while maxRadiansDelta is in radians.
  float angle = Angle(from, to) * Mathf::Deg2Rad;
  // The cap at 1 stops the turn at the target: 90 degrees is 1.571, so a limit of 0.785 gives
  // about half. Equal directions skip the division by zero.
  float fraction = angle > 0.0f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
  Vector3 direction = TurnDirection(from, to, fraction);
  return direction * Mathf::MoveTowards(magnitudeCurrent, magnitudeTarget, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting the distance to maxSpeed * smoothTime is what bounds the speed of the approach.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 originalTo = target;
  target = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Past the real target, the result snaps to it and the velocity is cleared, which prevents
  // oscillation.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = Zero();
  }
  return output;
}

// normal keeps its direction and tangent is bent to fit, so normal must be settled first.
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal.Normalize();
  // The exact comparison works because Normalized returns exactly zero for short vectors.
  if (normal.SqrMagnitude() == 0.0f) normal = Forward();
  tangent = ProjectOnPlane(tangent, normal).Normalized();
  // Reached when tangent was zero or parallel to normal, leaving nothing in the plane.
  if (tangent.SqrMagnitude() == 0.0f) tangent = AnyPerpendicular(normal);
}

}  // namespace engine
