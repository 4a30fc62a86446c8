/*
 * Checks curve evaluation and key editing. Evaluate finds the segment around a time and blends its
 * two keys with a cubic Hermite, holding the end values outside the key range. The editing calls
 * keep keys sorted by time with no two at the same time, and report the resulting index or -1.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(AnimationCurve, LinearAndEaseInOutClampOutsideTheKeys) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_NEAR(linear.Evaluate(0.5f), 2.5f, 1e-5f);
  EXPECT_NEAR(linear.Evaluate(1.5f), 7.5f, 1e-5f);
  EXPECT_EQ(linear.Evaluate(-1), 0.0f);
  EXPECT_EQ(linear.Evaluate(5), 10.0f);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // Flat tangents reduce the cubic to 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);
  AnimationCurve constant = AnimationCurve::Constant(0, 3, 7);
  EXPECT_EQ(constant.Evaluate(1.3f), 7.0f);
  // Equal start and end times cannot form a segment, so one key is left.
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).Length(), 1);
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
  // Tangents matching the chord give a straight line, however long the segment.
  AnimationCurve line{Keyframe(2, 1, 0.5f, 0.5f), Keyframe(6, 3, 0.5f, 0.5f)};
  EXPECT_NEAR(line.Evaluate(3), 1.5f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(5.5f), 2.75f, 1e-5f);
  // A steep leaving tangent into a flat arrival.
  AnimationCurve bump{Keyframe(0, 0, 0, 4), Keyframe(1, 0, 0, 0)};
  // Both values are zero, leaving the tangent term 4·t(1 - t)²: 0.5 at the middle and 0.5625 at a
  // quarter.
  EXPECT_NEAR(bump.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(bump.Evaluate(0.25f), 0.5625f, 1e-6f);
  AnimationCurve hill{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)};
  EXPECT_NEAR(hill.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(hill.Evaluate(1.5f), 0.5f, 1e-6f);
  EXPECT_EQ(hill.Evaluate(1), 1.0f);
}

TEST(AnimationCurve, InfiniteTangentSteps) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)};
  // An infinite tangent holds the left key's value right up to the next key's time.
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySorted) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0.0f);
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.keys[2].time, 2.0f);
  EXPECT_EQ(curve.Evaluate(5), 20.0f);
  // The key at time 0 moves to 3, behind those at 1 and 2, so its index becomes 2.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_EQ(curve[0].time, 1.0f);
  // Time 2 is already taken, so the move is refused and the key count stays at 3.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
  EXPECT_EQ(curve.Length(), 3);
  curve.RemoveKey(1);
  EXPECT_EQ(curve.Length(), 2);
  curve.SetKeys({Keyframe(5, 1), Keyframe(-1, 2)});
  EXPECT_EQ(curve[0].time, -1.0f);
  EXPECT_EQ(curve.Evaluate(-5), 2.0f);
  AnimationCurve single{Keyframe(4, 8)};
  EXPECT_EQ(single.Evaluate(0), 8.0f);
  EXPECT_EQ(single.Evaluate(9), 8.0f);
}
