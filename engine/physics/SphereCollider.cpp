#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Same(float a, float b) { return a == b; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

ConvexShape SphereCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  return ConvexShape::Sphere(m.MultiplyPoint3x4(center), std::fabs(radius) * std::max({scale.x, scale.y, scale.z}));
}

const ConvexShape& SphereCollider::WorldShape() const {
  const uint64_t pose = PoseVersion();
  if (pose == shapePose_ && Same(shapeCenter_, center) && Same(shapeRadius_, radius)) return shape_;
  shape_ = BuildShape();
  shapePose_ = pose;
  shapeCenter_ = center;
  shapeRadius_ = radius;
  return shape_;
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
