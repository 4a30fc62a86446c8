#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ConvexShape BoxCollider::WorldShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  Vector3 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f, std::fabs(size.z) * scale.z * 0.5f};
  return ConvexShape::Box(m.MultiplyPoint3x4(center), axes, half);
}

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, bool, RaycastHit& hit) const {
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  FillHit(ray, distance, normal, hit);
  return true;
}

void BoxCollider::CollectShapes(const Bounds&, std::vector<ConvexShape>& out) const { out.push_back(WorldShape()); }

Bounds BoxCollider::LocalBounds() const {
  return Bounds(center, {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)});
}

}  // namespace engine
