#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule of total `height` along the local axis `direction` (0 x, 1 y, 2 z). The height
// scales with that axis, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
  ENGINE_TYPE(CapsuleCollider, Collider)

 public:
  Vector3 center = Vector3::Zero();
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  static void Reflect(Fields<CapsuleCollider>& fields) {
    fields.Add("center", &CapsuleCollider::center)
        .Add("radius", &CapsuleCollider::radius)
        .Add("height", &CapsuleCollider::height)
        .Add("direction", &CapsuleCollider::direction);
  }

  const ConvexShape& WorldShape() const;
  bool RaycastShape(const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) const override;
  void CollectShapes(const Bounds& region, std::vector<ConvexShape>& out) const override;
  Bounds LocalBounds() const override;

 protected:
  Bounds ComputeWorldBounds() const override { return WorldShape().GetBounds(); }

 private:
  ConvexShape BuildShape() const;
  // The last shape built and what it was built from.
  mutable ConvexShape shape_;
  mutable uint64_t shapePose_ = 0;
  mutable Vector3 shapeCenter_{};
  mutable float shapeRadius_{};
  mutable float shapeHeight_{};
  mutable int shapeDirection_{};
};

}  // namespace engine
