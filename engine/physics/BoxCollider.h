#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's own space.
class BoxCollider : public Collider {
  ENGINE_TYPE(BoxCollider, Collider)

 public:
  Vector3 center = Vector3::Zero();
  Vector3 size = Vector3::One();

  static void Reflect(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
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
  mutable Vector3 shapeSize_{};
};

}  // namespace engine
