#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace QZCommon {

// A bounded plane laid through a transform, spanned by its right and up directions. The
// intersection plane is fixed when first used (or when a transform is assigned); the bounds
// follow the transform wherever it is now.
class QZPlaneController : public engine::Component {
  ENGINE_TYPE(QZPlaneController, engine::Component)

 public:
  engine::Vector2 size{7.0f, 7.0f};
  // The editor outline's; nothing is drawn here, so it is not authored.
  engine::Color32 gizmosColor{217, 113, 152, 255};
  bool alwaysDisplayGizmo = true;

  static void Reflect(engine::Fields<QZPlaneController>& fields) {
    fields.Add("size", &QZPlaneController::size).Add("alwaysDisplayGizmo", &QZPlaneController::alwaysDisplayGizmo);
  }

  bool IsBehaviour() const override { return false; }

  engine::Transform* GetPlaneTransform();
  // Stores the transform and lays the plane through it at once.
  void SetPlaneTransform(engine::Transform* transform);
  engine::Plane GetPlane();
  void SetPlane(const engine::Plane& plane) { plane_ = plane; }

  // Where the ray's line meets the plane, also behind its origin; the origin for a parallel ray.
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray, bool clampIntoPlane);
  engine::Vector3 GetPositionFromRay(const engine::Ray& ray) { return GetPositionFromRay(ray, false); }
  engine::Vector3 GetClampedPositionFromRay(const engine::Ray& ray) { return GetPositionFromRay(ray, true); }
  // The point clamped into the rectangle, in the transform's current placement.
  engine::Vector3 ClampIntoPlane(engine::Vector3 point);

 private:
  engine::Plane GetNewPlane();

  engine::Ref<engine::Transform> myTransform_;
  std::optional<engine::Plane> plane_;
};

}  // namespace QZCommon
