#include "game/foundation/machines/PlaneController.h"

#include <algorithm>
#include <cmath>

namespace farm {

engine::Vector3 PlaneController::GetPositionFromRay(const engine::Ray& ray) const {
  const engine::Transform* t = GetTransform();
  const engine::Vector3 origin = t->Position();
  const engine::Vector3 normal = t->Forward();
  const float denominator = engine::Vector3::Dot(normal, ray.direction);
  engine::Vector3 hit = origin;
  if (std::fabs(denominator) > 1e-6f) {
    const float distance = engine::Vector3::Dot(origin - ray.origin, normal) / denominator;
    if (distance >= 0.0f) hit = ray.origin + ray.direction * distance;
  }
  engine::Vector3 local = t->InverseTransformPoint(hit);
  local.x = std::clamp(local.x, -size.x / 2.0f, size.x / 2.0f);
  local.y = std::clamp(local.y, -size.y / 2.0f, size.y / 2.0f);
  local.z = 0.0f;
  return t->TransformPoint(local);
}

}  // namespace farm
