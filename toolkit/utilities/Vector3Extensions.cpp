/*
 * Rescales vectors by normalising them first, and measures planar distances by zeroing the
 * coordinate outside the plane. The planar angle methods share one signed calculation.
 */
#include "toolkit/utilities/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace QZCommon {

engine::Vector3 Vector3Extensions::CopyChangeMagnitude(Vector3 v, float magnitude) {
  return v.Normalized() * magnitude;
}

// Keeps the direction: length 5 with limits 1 and 3 becomes 3.
engine::Vector3 Vector3Extensions::CopyClampMagnitude(Vector3 v, float min, float max) {
  return v.Normalized() * engine::Mathf::Clamp(v.Magnitude(), min, max);
}

float Vector3Extensions::DistanceInXYPlane(Vector3 a, Vector3 b) {
  return Vector3::Distance({a.x, a.y, 0.0f}, {b.x, b.y, 0.0f});
}
float Vector3Extensions::DistanceInXZPlane(Vector3 a, Vector3 b) {
  return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}
float Vector3Extensions::DistanceInYZPlane(Vector3 a, Vector3 b) {
  return Vector3::Distance({0.0f, a.y, a.z}, {0.0f, b.y, b.z});
}

float Vector3Extensions::SignedPlanarAngle(Vector3 from, Vector3 to, int normalAxis) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  // Rounding can push the dot product just past 1, where acos would return NaN.
  const float cosine = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
  const Vector3 cross = Vector3::Cross(a, b);
  // From +x to +y with axis 2 the cross product's z is 1, giving -90; a zero component, as for
  // opposite vectors, keeps the angle positive.
  return cross[normalAxis] > 0.0f ? -angle : angle;
}

float Vector3Extensions::GetCWAngleInPlane(engine::Vector2 from, engine::Vector2 to) {
  return SignedPlanarAngle({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, 2);
}

}  // namespace QZCommon
