#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {
namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

ConvexShape BoxCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  Vector3 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f, std::fabs(size.z) * scale.z * 0.5f};
  return ConvexShape::Box(m.MultiplyPoint3x4(center), axes, half);
}

const ConvexShape& BoxCollider::WorldShape() const {
  const uint64_t pose = PoseVersion();
  if (pose == shapePose_ && Same(shapeCenter_, center) && Same(shapeSize_, size)) return shape_;
  shape_ = BuildShape();
  shapePose_ = pose;
  shapeCenter_ = center;
  shapeSize_ = size;
  return shape_;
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
