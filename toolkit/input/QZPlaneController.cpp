/*
 * Intersects rays with a cached plane and clamps points into a rectangle around a transform. The
 * plane is built lazily and kept, while clamping reads the transform anew on each call.
 */
#include "toolkit/input/QZPlaneController.h"

#include <algorithm>

namespace QZCommon {

engine::Transform* QZPlaneController::GetPlaneTransform() {
  // Falls back to the component's own transform while none is assigned, also after
  // SetPlaneTransform(nullptr).
  if (!myTransform_) myTransform_ = GetTransform();
  return myTransform_.Get();
}

void QZPlaneController::SetPlaneTransform(engine::Transform* transform) {
  myTransform_ = transform;
  plane_ = GetNewPlane();
}

engine::Plane QZPlaneController::GetPlane() {
  if (!plane_) plane_ = GetNewPlane();
  return *plane_;
}

engine::Plane QZPlaneController::GetNewPlane() {
  engine::Transform* t = GetPlaneTransform();
  const engine::Vector3 p = t->Position();
  return engine::Plane(p, p + t->Up(), p + t->Right());
}

engine::Vector3 QZPlaneController::GetPositionFromRay(const engine::Ray& ray, bool clampIntoPlane) {
  float enter = 0.0f;
  GetPlane().Raycast(ray, enter);  // the signed distance counts, ahead of the origin or not
  const engine::Vector3 point = ray.GetPoint(enter);
  return clampIntoPlane ? ClampIntoPlane(point) : point;
}

engine::Vector3 QZPlaneController::ClampIntoPlane(engine::Vector3 point) {
  engine::Transform* t = GetPlaneTransform();
  const engine::Vector3 scale = t->LocalScale();
  // Local coordinates are already unscaled, so the bounds in world space come out size * scale^2.
  const float halfX = size.x * scale.x / 2.0f;
  // With size 7 and scale 2 the half extent is 7 local units, which TransformPoint turns into 14
  // in the world.
  const float halfY = size.y * scale.y / 2.0f;
  engine::Vector3 local = t->InverseTransformPoint(point);
  // A mirrored transform has a negative scale; std::abs keeps the lower bound below the upper, as
  // std::clamp requires.
  local.y = std::clamp(local.y, -std::abs(halfY), std::abs(halfY));
  local.x = std::clamp(local.x, -std::abs(halfX), std::abs(halfX));
  local.z = 0.0f;
  return t->TransformPoint(local);
}

}  // namespace QZCommon
