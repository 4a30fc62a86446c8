/*
 * Turns the authored capsule into a world-space segment with a radius, and into an unscaled local
 * box.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ConvexShape CapsuleCollider::BuildShape() const {
  const Matrix4x4& m = WorldMatrix();
  Vector3 axes[3];
  Vector3 scale;
  MatrixAxes(m, axes, scale);
  const int along = std::clamp(direction.Get(), 0, 2);
  const int across1 = (along + 1) % 3, across2 = (along + 2) % 3;
  const float r = std::fabs(radius) * std::max(scale[across1], scale[across2]);
  // The caps take r off each end: height 2 and radius 0.5 at scale 1 leave 0.5. A height below the
  // diameter clamps to 0, a sphere.
  const float halfSegment = std::max(0.0f, std::fabs(height) * scale[along] * 0.5f - r);
  const Vector3 c = m.MultiplyPoint3x4(center);
  return ConvexShape::Capsule(c - axes[along] * halfSegment, c + axes[along] * halfSegment, r);
}

Bounds CapsuleCollider::LocalBounds() const {
  const float d = std::fabs(radius) * 2.0f;
  Vector3 size{d, d, d};
  size[std::clamp(direction.Get(), 0, 2)] = std::max(d, std::fabs(height));
  return Bounds(center, size);
}

}  // namespace engine
