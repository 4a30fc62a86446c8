/*
 * Builds the sphere's world shape and its unscaled local box.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ConvexShape SphereCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  // A negative radius counts as positive; radius 0.5 under scale (1, 2, 3) gives 1.5.
  return ConvexShape::Sphere(m.MultiplyPoint3x4(center), std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Bounds SphereCollider::LocalBounds() const {
  const float d = std::fabs(radius) * 2.0f;
  return Bounds(center, {d, d, d});
}

}  // namespace engine
