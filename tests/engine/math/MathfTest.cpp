/*
 * Checks the scalar helpers at the values where implementations tend to differ: halves, signed
 * zero, equal range ends, wrap-around and inputs past the limits. Most tests make independent
 * calls with exact or near comparisons. SmoothDamp is the exception, as it carries a velocity from
 * call to call through a reference.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Mathf, RoundsHalfToEven) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 0.49999997 is listed because
  // adding 0.5 and taking the floor would give 1, as the float sum rounds up.
  const struct {
    float input;
    float rounded;
  } cases[] = {
      {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},  {3.5f, 4.0f},        {-0.5f, 0.0f},       {-1.5f, -2.0f},
      {-2.5f, -2.0f}, {0.49999997f, 0.0f}, {0.50000006f, 1.0f}, {3.7f, 4.0f}, {-3.7f, -4.0f}, {-3.2f, -3.0f},
      {1e8f, 1e8f},   {0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Round(c.input), c.rounded) << c.input;
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.rounded)) << c.input;
  }
  // Equality treats -0 and 0 as the same, so the sign bit needs its own check.
  EXPECT_FALSE(std::signbit(Mathf::Round(-0.5f)));
}

TEST(Mathf, FloorCeilAndSign) {
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, ApproximatelyUsesRelativeToleranceWithATinyFloor) {
  // The tolerance grows with the inputs: a gap of 0.5 is accepted at a million, while 0.00001 is
  // too much at 1. Near zero a tiny fixed allowance takes over.
  const struct {
    float a, b;
    bool equal;
  } cases[] = {
      {1.0f, 1.0000001f, true}, {1.0f, 1.00001f, false},     {0.0f, 1e-45f, true},       {0.0f, 1e-40f, false},
      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false}, {-2.0f, -2.0000002f, true}, {0.1f + 0.2f, 0.3f, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Mathf, LerpsClampAndUnclampedDoNot) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -3.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({1.0f, 7.0f, -3.0f}), -3.0f);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
  // The third argument is a fraction, not a value between the ends, so 3 is clamped to 1 and gives
  // the upper end.
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 3), 4.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
  EXPECT_NEAR(Mathf::Repeat(7, 3), 1.0f, 1e-6f);
  // Negative input wraps upwards to 2, unlike the C++ remainder, which would be -1.
  EXPECT_NEAR(Mathf::Repeat(-1, 3), 2.0f, 1e-6f);
  EXPECT_NEAR(Mathf::PingPong(4, 3), 2.0f, 1e-6f);
  // The wave repeats after twice the length, so 7 acts as 1.
  EXPECT_NEAR(Mathf::PingPong(7, 3), 1.0f, 1e-6f);
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(0, 180), 180.0f, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(0, 720 + 90), 90.0f, 1e-4f);
  // Goes the short way, 350 + 20 · 0.5, and the result is not wrapped back to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // The step exceeds the 20 degrees left, so the target is returned as given, 10 and not 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
  float position = 0;
  float velocity = 0;
  // 300 steps of 0.02 s make 6 s, twelve times the smoothing time, which is ample to settle.
  for (int i = 0; i < 300; ++i) {
    float next = Mathf::SmoothDamp(position, 5, velocity, 0.5f, Mathf::Infinity, 0.02f);
    ASSERT_GE(next, position);
    ASSERT_LE(next, 5.0f);
    position = next;
  }
  EXPECT_NEAR(position, 5.0f, 1e-3f);
  // Cleared so that speed left from the loop does not leak into the limited case.
  velocity = 0;
  float limited = Mathf::SmoothDamp(0, 100, velocity, 1.0f, 2.0f, 0.1f);
  // A top speed of 2 over 0.1 s allows at most 0.2 of movement.
  EXPECT_LE(limited, 0.2f + 1e-4f);
  EXPECT_GT(limited, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
  // 5 is nearer to 4 than to 8, while 7 is nearer to 8.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
}

TEST(Mathf, ConstantsAndGamma) {
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_NEAR(90 * Mathf::Deg2Rad, Mathf::PI / 2, 1e-6f);
  EXPECT_NEAR(Mathf::PI * Mathf::Rad2Deg, 180.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(0.5f)), 0.5f, 1e-5f);
  // This is the sRGB curve, ((0.5 + 0.055) / 1.055)^2.4; a plain power of 2.2 gives about 0.2176
  // and would fail.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
}
