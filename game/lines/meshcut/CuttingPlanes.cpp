/*
 * Computes the plane for a stroke and pushes two halves apart.
 */
#include "game/lines/meshcut/CuttingPlanes.h"

#include "engine/math/Quaternion.h"

namespace farm::CuttingPlanes {

using engine::Vector3;

WorldPlane FromStroke(Vector3 from, Vector3 to) {
  // A stroke from (0,0,0) to (2,0,0) gives the point (1,0,0) and the normal (0,-1,0).
  const Vector3 normal = engine::Quaternion::AngleAxis(90.0f, to - from) * Vector3::Forward();
  return {(from + to) * 0.5f, normal.Normalized()};
}

void SpreadApart(engine::Transform& first, engine::Transform& second, float distance) {
  // Taken once before either half moves; the gap grows by twice the distance.
  const Vector3 d = (second.Position() - first.Position()).Normalized();
  first.SetPosition(first.Position() - d * distance);
  second.SetPosition(second.Position() + d * distance);
}

}  // namespace farm::CuttingPlanes
