/*
 * Checks the TweenPath geometry directly, then the tweens that move a Transform along such a path.
 * A path tween starts at the object's current position, so the waypoint lists leave the start out.
 * Times are counted in frames at 60 per second, and the tests often stop one frame before the end
 * to show that the tween is still active, then step once more. Final positions are compared
 * exactly, while positions on the way get a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Compares without tolerance, because a finished path must land on its target and not merely near
// it.
void ExpectExactly(Vector3 actual, Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

TEST(TweenPathGeometry, PassesThroughItsPointsAtConstantSpeed) {
  const std::vector<Vector3> points = {{0, 0, 0}, {2, 1, 0}, {3, 3, 1}, {5, 2, 2}};
  TweenPath path;
  path.Build(points, PathType::CatmullRom, false, 10);
  ExpectExactly(path.PointAt(0.0f), points.front());
  ExpectExactly(path.PointAt(1.0f), points.back());
  // Every inner control point lies on the curve.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    // Searches for the closest of 20001 samples. The curve is a little over 7 units long, so
    // samples lie about 0.0004 apart, fine enough for the 1e-3 limit.
    float best = 1e9f;
    for (int k = 0; k <= 20000; ++k) best = std::min(best, Vector3::Distance(path.PointAt(k / 20000.0f), points[i]));
    EXPECT_LT(best, 1e-3f) << "point " << i;
  }
  // Equal fractions cover about equal distances.
  const float step = path.Length() / 50.0f;
  // These are straight distances, which fall slightly short of the curve's length in bends, hence
  // the 5 percent tolerance.
  for (int k = 0; k < 50; ++k) {
    EXPECT_NEAR(Vector3::Distance(path.PointAt(k / 50.0f), path.PointAt((k + 1) / 50.0f)), step, step * 0.05f);
  }

  path.Build(points, PathType::Linear, false, 10);
  EXPECT_FLOAT_EQ(path.Length(), Vector3::Distance(points[0], points[1]) + Vector3::Distance(points[1], points[2]) +
                                     Vector3::Distance(points[2], points[3]));
  // The third argument closes the path, so its end is the first point again.
  path.Build(points, PathType::Linear, true, 10);
  ExpectExactly(path.PointAt(1.0f), points.front());
}

class PathTweens : public ::testing::Test {
 protected:
  HeadlessHost host;  // 60 frames per second
  Transform* good = SceneObject::Create("good")->GetTransform();
};

TEST_F(PathTweens, CatmullRomFlightThroughARaisedMidpointEndsExactlyOnTarget) {
  const Vector3 from{0, 0, 0};
  const Vector3 to{4, 0, 2};
  // Halfway between the ends and raised by 2.5, which gives (2, 2.5, 1).
  const Vector3 mid = from + (to - from) / 2.0f + Vector3(0, 2.5f, 0);
  const std::vector<Vector3> waypoints = {mid, to};
  Tween flight = Tweens::Path(good, waypoints, 0.5f, PathType::CatmullRom, PathMode::Full3D, 10)
                     .SetEase(Ease::InOutQuad);
  // 0.5 s is 30 frames, so the flight is one frame short of its end here.
  host.StepFrames(29);
  EXPECT_TRUE(flight.IsActive());
  host.StepFrames(1);
  ExpectExactly(good->Position(), to);
  EXPECT_FALSE(flight.IsActive());

  // Sweep a copy of the flight for its closest approach to the raised point.
  Transform* probe = SceneObject::Create("probe")->GetTransform();
  // Without SetAutoKill(false) the sweep would be gone once Goto reached its end, and later calls
  // could not move the probe.
  Tween sweep = Tweens::Path(probe, waypoints, 0.5f, PathType::CatmullRom).SetEase(Ease::InOutQuad).SetAutoKill(false);
  // Moves the probe as a side effect, so the latest call decides where it stands.
  auto distanceAt = [&](float time) {
    sweep.Goto(time);
    return Vector3::Distance(probe->Position(), mid);
  };
  // A coarse scan in steps of 0.5 ms finds the neighbourhood of the closest approach.
  float bestTime = 0.0f;
  for (int k = 0; k <= 1000; ++k) {
    if (distanceAt(k * 0.0005f) < distanceAt(bestTime)) bestTime = k * 0.0005f;
  }
  float lo = std::max(0.0f, bestTime - 0.0005f);
  float hi = std::min(0.5f, bestTime + 0.0005f);
  // Ternary search between the scan's neighbouring steps: a pass drops the third next to the worse
  // of two inner times. It relies on a single minimum in the bracket, and 60 passes narrow it to
  // the limits of float.
  for (int i = 0; i < 60; ++i) {
    const float a = lo + (hi - lo) / 3.0f;
    const float b = hi - (hi - lo) / 3.0f;
    if (distanceAt(a) < distanceAt(b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  EXPECT_LT(distanceAt((lo + hi) / 2.0f), 1e-3f);
  // Reads the probe where the distance check just above left it, at the closest approach.
  EXPECT_GT(probe->Position().y, 2.4f);
}

TEST_F(PathTweens, SpeedBasedPathsTakeTheirLengthOverTheSpeed) {
  const std::vector<Vector3> waypoints = {{3, 0, 0}, {3, 4, 0}};  // 7 units
  // With SetSpeedBased the 2.0 is units per second, so 7 units take 3.5 s or 210 frames. After 90
  // frames it has gone 3 units, exactly to the corner.
  Tween walk = Tweens::Path(good, waypoints, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
  host.StepFrames(90);
  EXPECT_FLOAT_EQ(walk.Duration(), 3.5f);
  EXPECT_NEAR(Vector3::Distance(good->Position(), {3, 0, 0}), 0.0f, 1e-4f);
  host.StepFrames(119);
  EXPECT_TRUE(walk.IsActive());
  host.StepFrames(1);
  ExpectExactly(good->Position(), {3, 4, 0});
  EXPECT_FALSE(walk.IsActive());
}

TEST_F(PathTweens, LocalAndClosedPaths) {
  Transform* parent = SceneObject::Create("parent")->GetTransform();
  parent->SetPosition({10, 0, 0});
  good->SetParent(parent, false);
  const std::vector<Vector3> local = {{1, 0, 0}, {1, 0, 1}};
  Tweens::LocalPath(good, local, 0.5f);
  host.StepFrames(30);
  ExpectExactly(good->LocalPosition(), {1, 0, 1});
  // The parent stands at x = 10, so local 1 is world 11.
  EXPECT_FLOAT_EQ(good->Position().x, 11.0f);

  good->SetLocalPosition(Vector3::Zero());
  // The closed path leads back to the start, so halfway it is well away from zero and at the end
  // it is exactly there.
  Tween loop = Tweens::LocalPath(good, local, 0.5f, PathType::CatmullRom).SetClosed().SetEase(Ease::Linear);
  host.StepFrames(15);
  EXPECT_GT(good->LocalPosition().x, 0.5f);
  host.StepFrames(15);
  ExpectExactly(good->LocalPosition(), Vector3::Zero());
  EXPECT_FALSE(loop.IsActive());
}

TEST_F(PathTweens, LookAheadTurnsTheObjectAlongThePath) {
  const std::vector<Vector3> waypoints = {{4, 0, 0}, {4, 0, 4}};
  // The path is 8 units long in 60 frames: frame 15 is at 2 units on the X leg, frame 45 at 6
  // units on the Z leg, and at frame 60 nothing lies ahead.
  Tweens::Path(good, waypoints, 1.0f).SetEase(Ease::Linear).SetLookAhead(0.05f);
  host.StepFrames(15);
  EXPECT_NEAR(good->Forward().x, 1.0f, 1e-4f);
  host.StepFrames(30);
  EXPECT_NEAR(good->Forward().z, 1.0f, 1e-4f);
  host.StepFrames(15);
  EXPECT_NEAR(good->Forward().z, 1.0f, 1e-4f) << "keeps the last heading at the end";

  Transform* flat = SceneObject::Create("flat")->GetTransform();
  // Climbs at 45 degrees in the XY plane, so the two modes below must answer differently: one
  // ignores the height, the other turns by it.
  const std::vector<Vector3> rising = {{4, 4, 0}};
  Tweens::Path(flat, rising, 1.0f, PathType::Linear, PathMode::TopDown2D).SetLookAhead(0.1f);
  host.StepFrames(20);
  EXPECT_NEAR(flat->Forward().y, 0.0f, 1e-5f) << "top-down paths turn about Y only";
  EXPECT_NEAR(flat->Forward().x, 1.0f, 1e-4f);

  Transform* side = SceneObject::Create("side")->GetTransform();
  Tweens::Path(side, rising, 1.0f, PathType::Linear, PathMode::Sidescroller2D).SetLookAhead(0.1f);
  host.StepFrames(20);
  EXPECT_NEAR(side->EulerAngles().z, 45.0f, 1e-3f) << "side-scrolling paths turn about Z only";
}

TEST_F(PathTweens, YoyoPathReturnsAndIncrementalPathContinues) {
  const std::vector<Vector3> out = {{2, 0, 0}};
  Tweens::Path(good, out, 0.5f).SetLoops(2, LoopType::Yoyo);
  host.StepFrames(60);
  ExpectExactly(good->Position(), Vector3::Zero());

  // An incremental loop starts where the previous one ended, so three loops of 2 units reach x =
  // 6.
  Tweens::Path(good, out, 0.5f).SetLoops(3, LoopType::Incremental);
  host.StepFrames(90);
  ExpectExactly(good->Position(), {6, 0, 0});
}

}  // namespace
