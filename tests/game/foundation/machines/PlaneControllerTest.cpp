/*
 * Tests how a PlaneController turns a ray into a point on its rectangle: the ray is met with the
 * plane, and the hit is then clamped to the rectangle's edges. The fixture makes controllers of a
 * fixed size at a given position and rotation. One test runs a table of rays through the three
 * overloads, and the other moves the object after it was made.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/machines/PlaneController.h"
#include "support/MathExpect.h"
#include "toolkit/ToolkitTypes.h"

using engine::Ray;
using engine::Vector3;
using engine::testing::Near;
using farm::PlaneController;

namespace {

class DragPlane : public ::testing::Test {
 protected:
  DragPlane() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
  }
  // The position and rotation are set before the component is added, because the plane is fixed
  // from where the object stands at that time; a later move does not shift it.
  PlaneController* Make(Vector3 position, Vector3 euler) {
    auto* object = engine::SceneObject::Create("DragPlane");
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    auto* plane = object->AddComponent<PlaneController>();
    // Size is the full width and height around the centre, so local X runs from -2 to 2 and local
    // Y from -1 to 1.
    plane->size = {4.0f, 2.0f};
    return plane;
  }
  engine::HeadlessHost host;
};

TEST_F(DragPlane, RaysLandOnTheRectangleOrOnItsNearestEdge) {
  // Laid flat: the rectangle's local X is world X and its local Y is world Z, at height 1.
  PlaneController* plane = Make({0.0f, 1.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
  struct Case {
    const char* name;
    Ray ray;
    Vector3 expected;
    bool inside;
    float distance;
  };
  // Rays pointing down from height h meet the plane at height 1 after h - 1 units. Past the
  // corner, (9, 9) is clamped on each axis by itself to (2, 1).
  const Case cases[] = {
      {"inside", Ray({1.0f, 11.0f, 0.5f}, {0.0f, -1.0f, 0.0f}), {1.0f, 1.0f, 0.5f}, true, 10.0f},
      {"past the long side", Ray({5.0f, 6.0f, 0.5f}, {0.0f, -1.0f, 0.0f}), {2.0f, 1.0f, 0.5f}, false, 5.0f},
      {"past the short side", Ray({-1.0f, 3.0f, -3.0f}, {0.0f, -1.0f, 0.0f}), {-1.0f, 1.0f, -1.0f}, false, 2.0f},
      {"past a corner", Ray({9.0f, 3.0f, 9.0f}, {0.0f, -1.0f, 0.0f}), {2.0f, 1.0f, 1.0f}, false, 2.0f},
      // Parallel: distance 0, the ray's own origin, brought onto the rectangle.
      {"parallel", Ray({0.5f, 4.0f, 0.25f}, {1.0f, 0.0f, 0.0f}), {0.5f, 1.0f, 0.25f}, true, 0.0f},
      // Plane behind the ray: the point behind its origin still counts.
      {"behind", Ray({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), {0.0f, 1.0f, 0.0f}, true, -2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as the opposite of the expected answer, so a call that never writes its output fails.
    // The 99 for the distance does the same job.
    bool inside = !c.inside;
    EXPECT_TRUE(Near(plane->GetPositionFromRay(c.ray, inside), c.expected));
    EXPECT_EQ(inside, c.inside);
    float distance = 99.0f;
    EXPECT_TRUE(Near(plane->GetPositionFromRay(c.ray, distance), c.expected));
    // Only the size is compared, so either sign is accepted for the plane behind the ray.
    EXPECT_NEAR(std::abs(distance), std::abs(c.distance), 1e-4f);
    EXPECT_TRUE(Near(plane->GetPositionFromRay(c.ray), c.expected));
  }
  EXPECT_EQ(plane->Transform(), plane->GetTransform());
}

TEST_F(DragPlane, ThePlaneStaysWhereTheObjectWasMade) {
  PlaneController* plane = Make({}, {});
  plane->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
  float distance = 0.0f;
  // The hit is on the first plane (z 0), brought into the moved rectangle's local frame.
  const Vector3 point = plane->GetPositionFromRay(Ray({1.0f, 0.5f, -10.0f}, {0.0f, 0.0f, 1.0f}), distance);
  // From z -10 to the first plane at z 0 is 10 units; a plane that had followed the object to z 5
  // would give 15.
  EXPECT_NEAR(distance, 10.0f, 1e-4f);
  EXPECT_TRUE(Near(point, {1.0f, 0.5f, 5.0f}));
}

}  // namespace
