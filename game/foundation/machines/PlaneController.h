#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace farm {

// A bounded drag plane: through its position, spanned by its right and up axes, size centred on
// the position.
class PlaneController : public engine::Component {
  ENGINE_TYPE(PlaneController, engine::Component)

 public:
  static void Reflect(engine::Fields<PlaneController>& f) { f.Add("size", &PlaneController::size); }

  engine::Vector2 size{7.0f, 7.0f};

  engine::Transform* Transform() const { return GetTransform(); }
  // The ray's hit on the plane, clamped into the rectangle; the plane's position when the ray
  // runs parallel to it or points away.
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray) const;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
