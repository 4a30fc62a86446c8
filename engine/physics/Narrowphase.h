#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape.h"

namespace engine {

// Where two convex shapes overlap.
struct ShapeContact {
  Vector3 point;
  // Unit, pointing from the second shape toward the first.
  Vector3 normal;
  float depth = 0.0f;
};

// Overlap tests between convex shapes. Round shapes (spheres, capsules) are measured exactly from
// the distance between their cores; boxes and triangles by separating axes. Shapes that only
// touch do not overlap.
class Narrowphase {
 public:
  static bool Overlap(const ConvexShape& a, const ConvexShape& b, ShapeContact* contact = nullptr);

  static Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
  static Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
  static Vector3 ClosestPointOnBox(Vector3 p, const ConvexShape& box);
  // Closest points between segments [p1, q1] and [p2, q2].
  static void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2);
};

}  // namespace engine
