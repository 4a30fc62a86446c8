/*
 * Turns the authored center and size into an oriented world-space box and an unscaled local one.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ConvexShape BoxCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  // A size of 2 under scale 3 gives 3; the sign of size is ignored.
  Vector3 half{std::fabs(size->x) * scale.x * 0.5f, std::fabs(size->y) * scale.y * 0.5f, std::fabs(size->z) * scale.z * 0.5f};
  return ConvexShape::Box(m.MultiplyPoint3x4(center), axes, half);
}

Bounds BoxCollider::LocalBounds() const {
  return Bounds(center, {std::fabs(size->x), std::fabs(size->y), std::fabs(size->z)});
}

}  // namespace engine
