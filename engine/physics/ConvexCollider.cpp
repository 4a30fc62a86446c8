/*
 * Answers ray casts and shape queries from one cached world shape, which WorldShape rebuilds when
 * the pose version or the size inputs differ from those it was built with.
 */
#include "engine/physics/ConvexCollider.h"

namespace engine {

// The reference is to the cache, so a later rebuild changes what it shows.
const ConvexShape& ConvexCollider::WorldShape() const {
  const uint64_t pose = PoseVersion();
  const ShapeInputs inputs = CurrentShapeInputs();
  // Compared value by value, so a NaN size never counts as unchanged.
  if (pose == shapePose_ && inputs == shapeInputs_) return shape_;
  shape_ = BuildShape();
  shapePose_ = pose;
  shapeInputs_ = inputs;
  return shape_;
}

bool ConvexCollider::RaycastShape(const Ray& ray, float maxDistance, bool, RaycastHit& hit) const {
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  FillHit(ray, distance, normal, hit);
  return true;
}

void ConvexCollider::CollectShapes(const Bounds&, std::vector<ConvexShape>& out) const { out.push_back(WorldShape()); }

}  // namespace engine
