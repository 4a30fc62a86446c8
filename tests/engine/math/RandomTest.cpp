/*
 * Pins the random generator to exact outputs and checks the limits of its ranges. Fixed seeds make
 * each run repeat the same draws, and two hand-made states force the largest and smallest raw
 * output so that range ends are tested directly, not by luck. A draw advances the state, so the
 * forced state is set again before each such check.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// States whose next output is all ones or all zeros (only s1 feeds the output).
constexpr Random::State kNextIsMax{1, 0x831c71c7u, 2, 3};
constexpr Random::State kNextIsZero{1, 0, 2, 3};

}  // namespace

TEST(Random, SameSeedSameSequenceOnEveryPlatform) {
  Random random(12345);
  // Literal outputs fix both the seeding and the generator: a change to either breaks sequences
  // that a seed is meant to reproduce.
  EXPECT_EQ(random.NextUInt(), 0x89f4befdu);
  EXPECT_EQ(random.NextUInt(), 0x94e95a78u);
  EXPECT_EQ(random.NextUInt(), 0x7a8293bcu);
  Random zero(0);
  EXPECT_EQ(zero.NextUInt(), 0xdec9045du);

  Random a(7), b(7), c(8);
  // Uses a temporary with seed 7, so that a and b are still at the start of their sequences for
  // the loop below.
  EXPECT_NE(Random(7).NextUInt(), c.NextUInt());
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Value(), b.Value());
  // a is 100 draws in by now; seeding again must put it back to exactly the state of a new
  // generator.
  a.InitState(7);
  Random fresh(7);
  EXPECT_EQ(a.GetState(), fresh.GetState());
  Random::State saved = a.GetState();
  int first = a.Range(0, 1000);
  a.SetState(saved);
  EXPECT_EQ(a.Range(0, 1000), first);
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random random(1);
  random.SetState(kNextIsMax);
  EXPECT_EQ(random.Value(), 1.0f);
  random.SetState(kNextIsZero);
  EXPECT_EQ(random.Value(), 0.0f);
  random.SetState(kNextIsMax);
  // The upper end must come out as exactly 0.7f, with no rounding error from scaling the span.
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
  random.SetState(kNextIsZero);
  EXPECT_EQ(random.Range(-2.5f, 4.0f), -2.5f);
  random.SetState(kNextIsMax);
  // With the ends reversed, the largest output still gives the second argument.
  EXPECT_EQ(random.Range(3.0f, 1.0f), 1.0f);
  for (int i = 0; i < 10000; ++i) {
    float value = random.Range(-1.0f, 2.0f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 2.0f);
  }
}

TEST(Random, IntRangesExcludeTheTop) {
  Random random(99);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) seen.insert(random.Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  seen.clear();
  // The first argument is included and the second excluded in either direction, so 5 down to 2
  // yields 5, 4 and 3.
  for (int i = 0; i < 10000; ++i) seen.insert(random.Range(5, 2));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(random.Range(5, 5), 5);
  random.SetState(kNextIsMax);
  EXPECT_EQ(random.Range(0, 10), 9);
  random.SetState(kNextIsMax);
  EXPECT_EQ(random.Range(10, 0), 1);
  random.SetState(kNextIsZero);
  EXPECT_EQ(random.Range(10, 0), 10);
  random.SetState(kNextIsMax);
  // The span of 4294967295 doesn't fit in an int, so it needs wider or unsigned arithmetic.
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(Random, GeometricSamplesStayInShape) {
  Random random(3);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-5f);
    ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-5f);
    Quaternion q = random.RotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    Color color = random.ColorHSV(0, 1, 0.5f, 1, 0.5f, 1);
    ASSERT_EQ(color.a, 1.0f);
    // The largest component of a colour equals its HSV value, which was limited to 0.5 to 1.
    ASSERT_LE(color.MaxColorComponent(), 1.0f + 1e-6f);
    ASSERT_GE(color.MaxColorComponent(), 0.5f - 1e-6f);
  }
  // Rough uniformity: the mean of many points sits near the centre.
  Vector3 sum;
  // The mean of 20000 independent unit vectors is typically about 1 / sqrt(20000) = 0.007 long, so
  // 0.03 leaves room for chance but catches a clear bias.
  for (int i = 0; i < 20000; ++i) sum += random.OnUnitSphere();
  EXPECT_LT((sum / 20000.0f).Magnitude(), 0.03f);
}
