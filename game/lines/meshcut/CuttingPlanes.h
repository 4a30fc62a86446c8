#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace farm {

// What the cutting inputs share: the plane a stroke draws, and how two halves part.
namespace CuttingPlanes {

// The plane through the stroke's midpoint whose normal is the forward direction turned a
// quarter about the stroke: for a stroke across the view it holds the stroke and the view axis.
struct WorldPlane {
  engine::Vector3 point;
  engine::Vector3 normal;
};
WorldPlane FromStroke(engine::Vector3 from, engine::Vector3 to);

// Pushes the halves apart along the line from the first to the second, each by `distance`.
void SpreadApart(engine::Transform& first, engine::Transform& second, float distance);

}  // namespace CuttingPlanes

}  // namespace farm
