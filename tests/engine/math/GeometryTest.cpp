/*
 * Checks rectangles, axis-aligned boxes, rays and planes, mainly at edges and with awkward signs.
 * Edge rules differ by type: Rect leaves out its maximum edges, while Bounds counts its faces as
 * inside. Ray normalises its direction, so the distances that Bounds and Plane report are in world
 * units whatever length was passed in. Near compares vectors with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

TEST(Rect, ContainsIncludesMinimumAndExcludesMaximumEdges) {
  Rect r{0, 0, 10, 5};
  const struct {
    Vector2 point;
    bool inside;
  } cases[] = {
      {{0, 0}, true},      {{9.999f, 4.999f}, true}, {{10, 0}, false}, {{5, 5}, false},
      {{-0.001f, 1}, false}, {{10, 5}, false},       {{5, 2.5f}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  // Negative sizes make this cover the same area as the first rectangle, but a point is found in
  // it only when the extra argument allows inversion.
  Rect inverted{10, 5, -10, -5};
  EXPECT_FALSE(inverted.Contains({5, 2}));
  EXPECT_TRUE(inverted.Contains({5, 2}, true));
}

TEST(Rect, OverlapsMinMaxAndNormalisedPoints) {
  Rect r{0, 0, 10, 10};
  // The two share just the edge at x = 10, which does not count as overlap.
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
  EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
  EXPECT_FALSE(r.Overlaps({12, 12, -5, -5}));
  EXPECT_TRUE(r.Overlaps({12, 12, -5, -5}, true));
  EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 6) == Rect(1, 2, 3, 4));
  Rect area{10, 20, 100, 50};
  EXPECT_TRUE(Near(area.Center(), {60, 45}));
  EXPECT_TRUE(Near(area.Max(), {110, 70}));
  EXPECT_TRUE(Near(Rect::NormalizedToPoint(area, {0.5f, 0.2f}), {60, 30}));
  // The input is clamped to 0..1 on each axis, so (2, -1) acts as (1, 0).
  EXPECT_TRUE(Near(Rect::NormalizedToPoint(area, {2, -1}), {110, 20}));
  EXPECT_TRUE(Near(Rect::PointToNormalized(area, {60, 30}), {0.5f, 0.2f}));
  EXPECT_TRUE(Near(Rect::PointToNormalized(area, {0, 100}), {0, 1}));
  area.SetXMin(0);
  // Moving the left edge keeps the right one at 110, so the width grows from 100 to 110.
  EXPECT_EQ(area.XMax(), 110.0f);
  EXPECT_EQ(area.width, 110.0f);
}

TEST(Bounds, IntersectRay) {
  // Built from centre and full size, so the box spans -1 to 1 on each axis.
  Bounds box{{0, 0, 0}, {2, 2, 2}};
  const struct {
    Ray ray;
    bool hit;
    float distance;
  } cases[] = {
      {{{0, 0, -5}, Vector3::Forward()}, true, 4},
      {{{0, 0, -5}, Vector3::Back()}, false, 0},
      {{{5, 0, 0}, Vector3::Left()}, true, 4},
      {{{0, 3, -5}, Vector3::Forward()}, false, 0},
      {{{-5, -5, -5}, {1, 1, 1}}, true, 6.92820323f},
      {{{0, 0.5f, -3}, {0, 0, 7}}, true, 2},
      {{{1, 0, -5}, Vector3::Forward()}, true, 4},
      // Starting inside reports the (negative) distance back to the face behind.
      {{{0, 0, 0}, Vector3::Forward()}, true, -1},
      {{{0, 0, 0.5f}, Vector3::Forward()}, true, -1.5f},
  };
  for (const auto& c : cases) {
    // A value no case expects, so a hit that failed to write its distance would show. On the
    // diagonal case the ray covers 4 units per axis, giving 4·√3 = 6.928.
    float distance = 123;
    EXPECT_EQ(box.IntersectRay(c.ray, &distance), c.hit) << c.ray.origin.x << " " << c.ray.origin.y;
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
  }
  EXPECT_TRUE(box.IntersectRay({{0, 0, -5}, Vector3::Forward()}));
}

TEST(Bounds, GrowsContainsAndMeasures) {
  // An empty box still holds its centre, so growing it to (1, 2, 3) keeps the origin as its
  // minimum.
  Bounds b{{0, 0, 0}, {0, 0, 0}};
  b.Encapsulate(Vector3{1, 2, 3});
  EXPECT_TRUE(Near(b.Min(), {0, 0, 0}));
  EXPECT_TRUE(Near(b.Max(), {1, 2, 3}));
  b.Encapsulate(Bounds{{-1, 0, 0}, {2, 2, 2}});
  EXPECT_TRUE(Near(b.Min(), {-2, -1, -1}));
  EXPECT_TRUE(Near(b.Size(), {3, 3, 4}));
  b.Expand(2);
  // Expand adds to the full size, so each face moves out by 1.
  EXPECT_TRUE(Near(b.Size(), {5, 5, 6}));
  b.SetMinMax({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(Near(b.center, {1, 1, 1}));
  EXPECT_TRUE(b.Contains({2, 2, 2}));
  EXPECT_FALSE(b.Contains({2.001f, 1, 1}));
  // This box starts at x = 2, where the other ends, and touching counts; a centre of 3.1 leaves a
  // gap of 0.1.
  EXPECT_TRUE(b.Intersects(Bounds{{3, 1, 1}, {2, 2, 2}}));
  EXPECT_FALSE(b.Intersects(Bounds{{3.1f, 1, 1}, {2, 2, 2}}));
  EXPECT_TRUE(Near(b.ClosestPoint({5, 0.5f, 1}), {2, 0.5f, 1}));
  EXPECT_TRUE(Near(b.ClosestPoint({1, 1, 1}), {1, 1, 1}));
  // The nearest point is (2, 2, 1), so the squared distance is 4 + 4.
  EXPECT_NEAR(b.SqrDistance({4, 4, 1}), 8.0f, 1e-5f);
  EXPECT_EQ(b.SqrDistance({1, 1, 1}), 0.0f);
}

TEST(Ray, NormalisesItsDirection) {
  Ray ray{{1, 2, 3}, {0, 0, 10}};
  EXPECT_TRUE(Near(ray.direction, Vector3::Forward()));
  EXPECT_TRUE(Near(ray.GetPoint(2.5f), {1, 2, 5.5f}));
}

TEST(Plane, RaycastReportsNegativeDistanceWhenBehind) {
  Plane ground{Vector3::Up(), Vector3{0, 2, 0}};
  float enter = 99;
  EXPECT_TRUE(ground.Raycast({{0, 5, 0}, Vector3::Down()}, enter));
  EXPECT_NEAR(enter, 3.0f, 1e-5f);
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, Vector3::Up()}, enter));
  // The result is false, yet the output still holds the signed distance back to the plane.
  EXPECT_NEAR(enter, -3.0f, 1e-5f);
  EXPECT_TRUE(ground.Raycast({{0, -1, 0}, Vector3::Up()}, enter));
  EXPECT_NEAR(enter, 3.0f, 1e-5f);
  EXPECT_TRUE(ground.Raycast({{0, 4, -2}, {0, -1, 1}}, enter));
  // The ray drops 2 units and moves 2 forward before it meets the plane, a path of 2·√2.
  EXPECT_NEAR(enter, 2.82842712f, 1e-5f);
  enter = 99;
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, Vector3::Right()}, enter));
  // A parallel ray never meets the plane; the output is overwritten with 0, not left at 99.
  EXPECT_EQ(enter, 0.0f);
}

TEST(Plane, ConstructionAndDistances) {
  Plane p{Vector3::Up(), Vector3{0, 2, 0}};
  // Stores minus the dot product of normal and point, so a point's signed distance is its dot
  // product plus this: 5 - 2 = 3.
  EXPECT_EQ(p.distance, -2.0f);
  EXPECT_NEAR(p.GetDistanceToPoint({7, 5, 1}), 3.0f, 1e-6f);
  EXPECT_TRUE(p.GetSide({0, 3, 0}));
  EXPECT_FALSE(p.GetSide({0, 1, 0}));
  EXPECT_TRUE(p.SameSide({0, 3, 0}, {5, 10, 5}));
  EXPECT_FALSE(p.SameSide({0, 3, 0}, {0, 1, 0}));
  EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 5, 1}), {1, 2, 1}));
  Plane scaled{Vector3{0, 2, 0}, 3.0f};
  EXPECT_TRUE(Near(scaled.normal, Vector3::Up()));
  // The normal is rescaled to unit length but the given distance is kept as it is.
  EXPECT_EQ(scaled.distance, 3.0f);
  // The order of the points decides the side: swapping the last two would turn the normal down.
  Plane fromPoints{Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0}};
  EXPECT_TRUE(Near(fromPoints.normal, Vector3::Up()));
  EXPECT_NEAR(fromPoints.distance, -1.0f, 1e-6f);
  p.Flip();
  EXPECT_TRUE(Near(p.normal, Vector3::Down()));
  EXPECT_NEAR(p.GetDistanceToPoint({0, 5, 0}), -3.0f, 1e-6f);
}
