#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QZCommon {

// Copies of vectors with changed components or length, planar distances and signed planar angles.
class Vector3Extensions {
 public:
  using Vector3 = engine::Vector3;
  static Vector3 CopyChangeX(Vector3 v, float x) { return {x, v.y, v.z}; }
  static Vector3 CopyChangeY(Vector3 v, float y) { return {v.x, y, v.z}; }
  static Vector3 CopyChangeZ(Vector3 v, float z) { return {v.x, v.y, z}; }
  static Vector3 CopyChangeXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
  static Vector3 CopyChangeYZ(Vector3 v, float y, float z) { return {v.x, y, z}; }
  static Vector3 CopyChangeXZ(Vector3 v, float x, float z) { return {x, v.y, z}; }
  // A zero vector stays zero.
  static Vector3 CopyChangeMagnitude(Vector3 v, float magnitude);
  static Vector3 CopyClampMagnitude(Vector3 v, float min, float max);
  static float DistanceInXYPlane(Vector3 a, Vector3 b);
  static float DistanceInXZPlane(Vector3 a, Vector3 b);
  static float DistanceInYZPlane(Vector3 a, Vector3 b);
  // Degrees from `from` to `to`; a clockwise turn is positive.
  static float GetCWAngleInPlane(engine::Vector2 from, engine::Vector2 to);

  // The unsigned angle of two planar directions, signed by the cross product's normal component
  // (`normalAxis` 0, 1 or 2 for x, y or z): a positive normal component gives the negative angle.
  static float SignedPlanarAngle(Vector3 from, Vector3 to, int normalAxis);
};

}  // namespace QZCommon
