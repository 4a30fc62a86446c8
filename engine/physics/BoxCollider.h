#pragma once
#include "engine/physics/ConvexCollider.h"

namespace engine {

// A box of `size` around `center`, in the object's own space.
class BoxCollider : public ConvexCollider {
  ENGINE_TYPE(BoxCollider, ConvexCollider)

 public:
  ShapeField<Vector3> center = Vector3::Zero();
  ShapeField<Vector3> size = Vector3::One();

  static void Reflect(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
  }

  Bounds LocalBounds() const override;

 protected:
  ShapeInputs CurrentShapeInputs() const override { return {center->x, center->y, center->z, size->x, size->y, size->z}; }
  ConvexShape BuildShape() const override;
};

}  // namespace engine
