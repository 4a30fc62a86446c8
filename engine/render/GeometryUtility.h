#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

// Frustum tests for culling and "is it visible to this camera".
class GeometryUtility {
 public:
  // The six planes of the frustum of a world-to-clip matrix (projection * view, clip depth
  // -1..1), normals pointing inwards: left, right, bottom, top, near, far.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToClip);
  // True when the box is inside or crosses every plane (boxes near a frustum corner may
  // pass although just outside, as with any plane test).
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
  static bool IsVisible(const Matrix4x4& worldToClip, const Bounds& bounds) {
    return TestPlanesAABB(CalculateFrustumPlanes(worldToClip), bounds);
  }
};

}  // namespace engine
