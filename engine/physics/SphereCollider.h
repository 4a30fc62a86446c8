#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
  ENGINE_TYPE(SphereCollider, Collider)

 public:
  Vector3 center = Vector3::Zero();
  float radius = 0.5f;

  static void Reflect(Fields<SphereCollider>& fields) {
    fields.Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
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
};

}  // namespace engine
