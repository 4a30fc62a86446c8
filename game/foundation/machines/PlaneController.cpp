/*
 * Turns a ray into a point on a bounded rectangle: it meets the stored plane, goes into local
 * space, is clamped there and comes back to world space. The public overloads differ only in which
 * extra result they hand out.
 */
#include "game/foundation/machines/PlaneController.h"

namespace farm {

void PlaneController::Awake() {
  myTransform = GetTransform();
  const engine::Vector3 position = myTransform->Position();
  plane = engine::Plane(position, position + myTransform->Up(), position + myTransform->Right());
}

engine::Vector3 PlaneController::GetPositionFromRay(const engine::Ray& ray) {
  float distance = 0.0f;
  bool isInside = true;
  return PointFromRay(ray, distance, isInside);
}

engine::Vector3 PlaneController::GetPositionFromRay(const engine::Ray& ray, float& distance) {
  bool isInside = true;
  return PointFromRay(ray, distance, isInside);
}

engine::Vector3 PlaneController::GetPositionFromRay(const engine::Ray& ray, bool& isInside) {
  float distance = 0.0f;
  return PointFromRay(ray, distance, isInside);
}

engine::Vector3 PlaneController::PointFromRay(const engine::Ray& ray, float& distance, bool& isInside) {
  // Sets up the plane on first use if Awake has not run yet.
  if (!myTransform) Awake();
  isInside = true;
  plane.Raycast(ray, distance);
  engine::Vector3 local = myTransform->InverseTransformPoint(ray.GetPoint(distance));
  const auto clampAxis = [&isInside](float& value, float extent) {
    // A size of 7 allows -3.5 to 3.5: a local 5 becomes 3.5 and counts as outside, while exactly
    // 3.5 is inside.
    const float half = extent / 2.0f;
    if (value < -half) {
      value = -half;
      isInside = false;
    } else if (value > half) {
      value = half;
      isInside = false;
    }
  };
  clampAxis(local.y, size.y);
  clampAxis(local.x, size.x);
  // Puts the point on the rectangle even if the object has moved off the stored plane.
  local.z = 0.0f;
  return myTransform->TransformPoint(local);
}

}  // namespace farm
