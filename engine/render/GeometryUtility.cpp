#include "engine/render/GeometryUtility.h"

#include <cmath>

namespace engine {
namespace {

// A clip-space half-space row · p >= 0, as a world plane with a unit normal.
Plane FromRow(Vector4 row) {
  Vector3 normal{row.x, row.y, row.z};
  const float length = normal.Magnitude();
  if (length <= 0.0f) return Plane(normal, row.w);
  return Plane(normal * (1.0f / length), row.w / length);
}

Vector4 Add(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

}  // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToClip) {
  const Vector4 x = worldToClip.GetRow(0);
  const Vector4 y = worldToClip.GetRow(1);
  const Vector4 z = worldToClip.GetRow(2);
  const Vector4 w = worldToClip.GetRow(3);
  return {FromRow(Add(w, x)), FromRow(Sub(w, x)), FromRow(Add(w, y)),
          FromRow(Sub(w, y)), FromRow(Add(w, z)), FromRow(Sub(w, z))};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // The corner furthest along the normal: if even it is outside, the whole box is.
    const Vector3 n = plane.normal;
    const Vector3 e = bounds.extents;
    const float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
    if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
