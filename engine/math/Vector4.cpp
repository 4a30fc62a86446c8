/*
 * Computes lengths, interpolation and projection for Vector4, turning away zero or near-zero
 * divisors before each division.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Vector4::Normalized() const {
  float magnitude = Magnitude();
  if (magnitude > 1e-5f) return *this / magnitude;
  return Zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 delta = target - current;
  float sqrDistance = delta.SqrMagnitude();
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // Reached only with a nonzero length. From the origin towards (3, 4, 0, 0), a step of 2 gives
  // (1.2, 1.6, 0, 0); a negative step moves away from the target.
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  float sqrMagnitude = Dot(b, b);
  if (sqrMagnitude < 1e-30f) return Zero();
  return b * (Dot(a, b) / sqrMagnitude);
}

}  // namespace engine
