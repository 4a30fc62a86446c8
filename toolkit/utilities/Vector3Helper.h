#pragma once
#include "engine/math/Vector3.h"

namespace QZCommon {

// Signed angles in degrees between two vectors projected onto a plane (the third coordinate dropped).
class Vector3Helper {
 public:
  static float GetAngleInXYPlane(engine::Vector3 from, engine::Vector3 to);
  static float GetAngleInYZPlane(engine::Vector3 from, engine::Vector3 to);
  static float GetAngleInXZPlane(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace QZCommon
