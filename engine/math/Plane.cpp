/*
 * Builds planes from a normalised normal and an offset, and solves for where a ray crosses them.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized()) {
  distance = -Vector3::Dot(normal, inPoint);
}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::Cross(b - a, c - a).Normalized()) {
  distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction, normal);
  // Solves Dot(normal, origin + enter * direction) + distance = 0. From height 5 straight down
  // onto y = 0, -5 / -1 gives 5.
  float towards = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  enter = towards / along;
  return enter > 0.0f;
}

}  // namespace engine
