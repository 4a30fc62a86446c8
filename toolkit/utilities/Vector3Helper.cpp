/*
 * Each method drops the coordinate outside its plane and names that same axis as the normal, which
 * decides the sign of the angle.
 */
#include "toolkit/utilities/Vector3Helper.h"

#include "toolkit/utilities/Vector3Extensions.h"

namespace QZCommon {

float Vector3Helper::GetAngleInXYPlane(engine::Vector3 from, engine::Vector3 to) {
  return Vector3Extensions::SignedPlanarAngle({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, 2);
}
float Vector3Helper::GetAngleInYZPlane(engine::Vector3 from, engine::Vector3 to) {
  return Vector3Extensions::SignedPlanarAngle({0.0f, from.y, from.z}, {0.0f, to.y, to.z}, 0);
}
// From +z to +x the cross product's y is 1, so the result is -90.
float Vector3Helper::GetAngleInXZPlane(engine::Vector3 from, engine::Vector3 to) {
  return Vector3Extensions::SignedPlanarAngle({from.x, 0.0f, from.z}, {to.x, 0.0f, to.z}, 1);
}

}  // namespace QZCommon
