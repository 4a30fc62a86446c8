/*
 * Tests the overlap check between pairs of convex shapes and the search for the closest point on a
 * triangle, using bare shapes without a world or colliders. The overlap table gives, for each
 * pair, whether the shapes overlap and, if so, the push-out direction and depth. Shapes that
 * merely touch count as apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Narrowphase.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

namespace {

// The turn is applied to the three axes and leaves the centre in place; the half sizes of 0.5 give
// edges of length 1.
ConvexShape UnitBox(Vector3 at, Quaternion turn = Quaternion::Identity()) {
  const Vector3 axes[3] = {turn * Vector3::Right(), turn * Vector3::Up(), turn * Vector3::Forward()};
  return ConvexShape::Box(at, axes, {0.5f, 0.5f, 0.5f});
}

struct OverlapCase {
  const char* name;
  ConvexShape a;
  ConvexShape b;
  bool overlaps;
  // Swapping the two shapes turns it round, as "sphere on box" and "box under sphere" show.
  Vector3 normal;  // from b toward a
  float depth;
};

TEST(Narrowphase, OverlapTable) {
  const float r2 = 1.0f / std::sqrt(2.0f);
  // Turned 45 degrees about z, so a corner points along x, about 0.707 from the centre.
  const Quaternion diamond = Quaternion::Euler(0, 0, 45);
  const ConvexShape floorTriangle = ConvexShape::Triangle({-5, 0, -5}, {0, 0, 5}, {5, 0, -5});
  // For "corner in a turned box", measured along the diagonal, the plain box's corner is at 0.707
  // and the turned box's face at 0.8 * 1.414 - 0.5 = 0.631, giving a depth of 0.076. With the
  // centre at 0.9 the face moves to 0.773 and there is a gap, though the bounds still overlap. For
  // "sphere deep in box" the centre is 0.2 below the top face, and the radius of 0.1 makes the
  // depth 0.3.
  const OverlapCase cases[] = {
      {"spheres apart", ConvexShape::Sphere({0, 0, 0}, 1), ConvexShape::Sphere({2.1f, 0, 0}, 1), false, {}, 0},
      {"spheres touching", ConvexShape::Sphere({0, 0, 0}, 1), ConvexShape::Sphere({2, 0, 0}, 1), false, {}, 0},
      {"spheres overlapping", ConvexShape::Sphere({0, 0, 0}, 1), ConvexShape::Sphere({1.5f, 0, 0}, 1), true, {-1, 0, 0}, 0.5f},
      {"sphere on box", ConvexShape::Sphere({0, 0.9f, 0}, 0.5f), UnitBox({}), true, {0, 1, 0}, 0.1f},
      {"box under sphere", UnitBox({}), ConvexShape::Sphere({0, 0.9f, 0}, 0.5f), true, {0, -1, 0}, 0.1f},
      {"sphere near box corner", ConvexShape::Sphere({0.9f, 0.9f, 0}, 0.5f), UnitBox({}), false, {}, 0},
      {"sphere deep in box", ConvexShape::Sphere({0, 0.3f, 0}, 0.1f), UnitBox({}), true, {0, 1, 0}, 0.3f},
      {"boxes whose bounds meet", UnitBox({}), UnitBox({0.9f, 0.9f, 0}, diamond), false, {}, 0},
      {"corner in a turned box", UnitBox({}), UnitBox({0.8f, 0.8f, 0}, diamond), true, {-r2, -r2, 0},
       0.5f - 0.3f * std::sqrt(2.0f)},
      {"boxes side by side", UnitBox({}), UnitBox({0.9f, 0, 0}), true, {-1, 0, 0}, 0.1f},
      {"capsule lying on box", ConvexShape::Capsule({-1, 0.9f, 0}, {1, 0.9f, 0}, 0.5f), UnitBox({}), true, {0, 1, 0}, 0.1f},
      {"capsule beside box", ConvexShape::Capsule({0.5f, 1.1f, 0}, {2, 2, 0}, 0.5f), UnitBox({}), false, {}, 0},
      {"crossed capsules", ConvexShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
       ConvexShape::Capsule({0, 0.8f, -2}, {0, 0.8f, 2}, 0.5f), true, {0, -1, 0}, 0.2f},
      {"sphere on triangle", ConvexShape::Sphere({0.2f, 0.3f, 0.2f}, 0.5f), floorTriangle, true, {0, 1, 0}, 0.2f},
      {"sphere beside triangle", ConvexShape::Sphere({6, 0.3f, 0}, 0.5f), floorTriangle, false, {}, 0},
      {"box through triangle", UnitBox({0, 0.45f, 0}), floorTriangle, true, {0, 1, 0}, 0.05f},
      {"box above triangle", UnitBox({0, 0.55f, 0}), floorTriangle, false, {}, 0},
      {"crossing triangles", ConvexShape::Triangle({0, -1, -1}, {0, 1, 0}, {0, -1, 1}), floorTriangle, true, {0, 1, 0}, 1.0f},
      {"stacked triangles", ConvexShape::Triangle({-5, 1, -5}, {0, 1, 5}, {5, 1, -5}), floorTriangle, false, {}, 0},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeContact contact;
    // Stops the whole test on a wrong answer, so the contact is never read from a failed overlap.
    ASSERT_EQ(Narrowphase::Overlap(c.a, c.b, &contact), c.overlaps);
    // The contact argument is optional, and leaving it out must not change the answer.
    EXPECT_EQ(Narrowphase::Overlap(c.a, c.b), c.overlaps);
    if (!c.overlaps) continue;
    EXPECT_TRUE(Near(contact.normal, c.normal, 1e-3f));
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
  }
}

TEST(Narrowphase, ClosestPointsOnTriangleRegions) {
  // A right triangle with legs of 2, whose long side is the line x + y = 2.
  const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{0, 2, 0};
  // One point for each region: nearest to a corner, nearest to an edge, and above the inside. For
  // example (2, 2, 0) drops onto the long side at (1, 1, 0).
  struct Case {
    Vector3 p, expected;
  } cases[] = {
      {{-1, -1, 3}, a}, {{3, -1, 0}, b}, {{-1, 3, 0}, c},
      {{1, -1, 0}, {1, 0, 0}}, {{-1, 1, 0}, {0, 1, 0}}, {{2, 2, 0}, {1, 1, 0}},
      {{0.5f, 0.5f, 4}, {0.5f, 0.5f, 0}},
  };
  for (const Case& k : cases) EXPECT_TRUE(Near(Narrowphase::ClosestPointOnTriangle(k.p, a, b, c), k.expected));
}

}  // namespace
