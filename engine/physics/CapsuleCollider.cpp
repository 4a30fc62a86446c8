#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Same(float a, float b) { return a == b; }
bool Same(int a, int b) { return a == b; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

ConvexShape CapsuleCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  const int along = std::clamp(direction, 0, 2);
  const int across1 = (along + 1) % 3, across2 = (along + 2) % 3;
  const float r = std::fabs(radius) * std::max(scale[across1], scale[across2]);
  const float halfSegment = std::max(0.0f, std::fabs(height) * scale[along] * 0.5f - r);
  const Vector3 c = m.MultiplyPoint3x4(center);
  return ConvexShape::Capsule(c - axes[along] * halfSegment, c + axes[along] * halfSegment, r);
}

const ConvexShape& CapsuleCollider::WorldShape() const {
  const uint64_t pose = PoseVersion();
  if (pose == shapePose_ && Same(shapeCenter_, center) && Same(shapeRadius_, radius) && Same(shapeHeight_, height) && Same(shapeDirection_, direction)) return shape_;
  shape_ = BuildShape();
  shapePose_ = pose;
  shapeCenter_ = center;
  shapeRadius_ = radius;
  shapeHeight_ = height;
  shapeDirection_ = direction;
  return shape_;
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, bool, RaycastHit& hit) const {
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  FillHit(ray, distance, normal, hit);
  return true;
}

void CapsuleCollider::CollectShapes(const Bounds&, std::vector<ConvexShape>& out) const { out.push_back(WorldShape()); }

Bounds CapsuleCollider::LocalBounds() const {
  const float d = std::fabs(radius) * 2.0f;
  Vector3 size{d, d, d};
  size[std::clamp(direction, 0, 2)] = std::max(d, std::fabs(height));
  return Bounds(center, size);
}

}  // namespace engine
