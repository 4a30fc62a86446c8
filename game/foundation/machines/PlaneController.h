#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace farm {

// A bounded drag surface: a rectangle of `size` along the object's local X and Y, centred on it.
// Its infinite plane is fixed where the object stood when made; later moves do not carry it.
class PlaneController : public engine::Component {
  ENGINE_TYPE(PlaneController, engine::Component)

 public:
  static void Reflect(engine::Fields<PlaneController>& f) {
    f.Add("size", &PlaneController::size)
        .Add("gizmosColor", &PlaneController::gizmosColor)
        .Add("alwaysDisplayGizmo", &PlaneController::alwaysDisplayGizmo);
  }

  engine::Vector2 size{7.0f, 7.0f};
  engine::Color gizmosColor{1.0f, 0.0f, 1.0f, 1.0f};
  bool alwaysDisplayGizmo = true;
  engine::Transform* myTransform = nullptr;
  engine::Plane plane;

  engine::Transform* Transform() const { return myTransform ? myTransform : GetTransform(); }
  // The ray's point on the plane (taken whether or not it counts as a hit: a parallel ray gives
  // its own origin, a plane behind the ray a point behind it), clamped into the rectangle.
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray);
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray, float& distance);
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray, bool& isInside);

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  engine::Vector3 PointFromRay(const engine::Ray& ray, float& distance, bool& isInside);
};

}  // namespace farm
