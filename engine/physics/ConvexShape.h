#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// A convex piece of a collider in world space: a core (point, segment, box or triangle) grown by
// a radius. A sphere is a point with a radius, a capsule a segment with one.
struct ConvexShape {
  enum class Core { Point, Segment, Box, Triangle };

  Core core = Core::Point;
  Vector3 center;
  // Box: its unit axes; segment: axis[0] is the unit direction.
  Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  // Box: half extents along the axes; segment: half.x is half its length.
  Vector3 half;
  Vector3 corner[3];  // triangle
  float radius = 0.0f;
  // Radius of a sphere around `center` holding the whole shape.
  float reach = 0.0f;

  static ConvexShape Sphere(Vector3 center, float radius);
  static ConvexShape Capsule(Vector3 a, Vector3 b, float radius);
  static ConvexShape Box(Vector3 center, const Vector3 axes[3], Vector3 half);
  static ConvexShape Triangle(Vector3 a, Vector3 b, Vector3 c);

  bool IsRound() const { return core == Core::Point || core == Core::Segment; }
  Vector3 SegmentStart() const { return center - axis[0] * half.x; }
  Vector3 SegmentEnd() const { return center + axis[0] * half.x; }
  // The core's corners (1, 2, 8 or 3); `out` holds at least 8.
  int Vertices(Vector3* out) const;
  Bounds GetBounds() const;
  // Ray entry distance and surface normal; a ray starting inside the shape does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

}  // namespace engine
