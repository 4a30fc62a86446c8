#pragma once
#include "engine/physics/ConvexCollider.h"

namespace engine {

// A sphere around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider : public ConvexCollider {
  ENGINE_TYPE(SphereCollider, ConvexCollider)

 public:
  ShapeField<Vector3> center = Vector3::Zero();
  ShapeField<float> radius = 0.5f;

  static void Reflect(Fields<SphereCollider>& fields) {
    fields.Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
  }

  Bounds LocalBounds() const override;

 protected:
  ShapeInputs CurrentShapeInputs() const override { return {center->x, center->y, center->z, radius, 0.0f, 0.0f}; }
  ConvexShape BuildShape() const override;
};

}  // namespace engine
