/*
 * Containment, overlap, ray and distance queries on a box, worked out axis by axis from the
 * corners that Min and Max derive from centre and half-size.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
  Vector3 min = Min();
  Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 min = Min(), max = Max();
  Vector3 otherMin = other.Min(), otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
  // Slabs: the ray is inside the box between the latest entry and the earliest exit.
  Vector3 min = Min(), max = Max();
  // Starting at infinities lets the first axis the ray moves along set both limits.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    float origin = ray.origin[axis];
    float direction = ray.direction[axis];
    // A ray parallel to these faces never crosses them: it misses if it starts outside the slab,
    // otherwise the axis sets no limit.
    if (direction == 0.0f) {
      if (origin < min[axis] || origin > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - origin) / direction;
    float t1 = (max[axis] - origin) / direction;
    // A negative direction meets the max face first.
    if (t0 > t1) std::swap(t0, t1);
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    if (enter > exit) return false;
  }
  if (exit < 0.0f) return false;
  // For a box from -1 to 1, a ray from x = -3 along +x gives 2, and one from the centre gives -1.
  // enter is still infinite only for a zero direction inside the box, reported as 0.
  if (distance != nullptr) *distance = std::isfinite(enter) ? enter : 0.0f;
  return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

}  // namespace engine
