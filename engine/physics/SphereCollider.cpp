#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ConvexShape SphereCollider::WorldShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  return ConvexShape::Sphere(m.MultiplyPoint3x4(center), std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, bool, RaycastHit& hit) const {
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  FillHit(ray, distance, normal, hit);
  return true;
}

void SphereCollider::CollectShapes(const Bounds&, std::vector<ConvexShape>& out) const { out.push_back(WorldShape()); }

Bounds SphereCollider::LocalBounds() const {
  const float d = std::fabs(radius) * 2.0f;
  return Bounds(center, {d, d, d});
}

}  // namespace engine
