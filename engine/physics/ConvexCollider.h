#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace engine {

// Base of the colliders that are one convex primitive (box, sphere, capsule): the world shape
// is built once per pose and set of authored sizes, and serves ray casts, contacts and bounds.
class ConvexCollider : public Collider {
  ENGINE_TYPE(ConvexCollider, Collider)

 public:
  const ConvexShape& WorldShape() const;
  bool RaycastShape(const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) const override;
  void CollectShapes(const Bounds& region, std::vector<ConvexShape>& out) const override;

 protected:
  // The authored values the shape is built from; a change of any rebuilds it.
  using ShapeInputs = std::array<float, 6>;
  virtual ShapeInputs CurrentShapeInputs() const = 0;
  virtual ConvexShape BuildShape() const = 0;
  Bounds ComputeWorldBounds() const override { return WorldShape().GetBounds(); }

 private:
  // The last shape built and what it was built from.
  mutable ConvexShape shape_;
  mutable uint64_t shapePose_ = 0;
  mutable ShapeInputs shapeInputs_{};
};

}  // namespace engine
