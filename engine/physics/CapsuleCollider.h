#pragma once
#include "engine/physics/ConvexCollider.h"

namespace engine {

// A capsule of total `height` along the local axis `direction` (0 x, 1 y, 2 z). The height
// scales with that axis, the radius with the larger of the other two.
class CapsuleCollider : public ConvexCollider {
  ENGINE_TYPE(CapsuleCollider, ConvexCollider)

 public:
  ShapeField<Vector3> center = Vector3::Zero();
  ShapeField<float> radius = 0.5f;
  ShapeField<float> height = 2.0f;
  ShapeField<int> direction = 1;

  static void Reflect(Fields<CapsuleCollider>& fields) {
    fields.Add("center", &CapsuleCollider::center)
        .Add("radius", &CapsuleCollider::radius)
        .Add("height", &CapsuleCollider::height)
        .Add("direction", &CapsuleCollider::direction);
  }

  Bounds LocalBounds() const override;

 protected:
  ShapeInputs CurrentShapeInputs() const override { return {center->x, center->y, center->z, radius, height, static_cast<float>(direction)}; }
  ConvexShape BuildShape() const override;
};

}  // namespace engine
