/*
 * Checks quaternion construction, read-back and interpolation against hand-worked rotations. Most
 * tests build a rotation, then compare it with another rotation through SameRotation or apply it
 * to a vector and compare with Near, so few of them depend on the raw components. The Euler tests
 * go both ways: angles to quaternion, back to angles, and where those angles may differ from the
 * input, to a quaternion again. One test is stricter and compares Euler bit by bit with a
 * reference build kept here. Angles are in degrees throughout.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;
using engine::testing::SameRotation;

namespace {

// One row of a read-back table: the degrees given to Euler and the degrees EulerAngles should
// return. The two differ when the input lies outside [0, 360) or when another triple describes the
// same rotation.
struct EulerCase {
  Vector3 input;
  Vector3 readBack;
};

::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected, float tolerance) {
  // The range is checked before the difference because DeltaAngle ignores whole turns: a returned
  // -30 would otherwise pass for an expected 330. The wrap is still wanted for the second check,
  // so that 359.9999 counts as close to 0.
  for (int i = 0; i < 3; ++i) {
    if (actual[i] < 0.0f || actual[i] >= 360.0f) {
      return ::testing::AssertionFailure() << "component " << i << " = " << actual[i] << " outside [0, 360)";
    }
    if (std::abs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
      return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                           << ") vs expected (" << expected.x << ", " << expected.y << ", "
                                           << expected.z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(QuaternionEuler, AppliesZThenXThenY) {
  // Pitch turns forward down, then yaw leaves down alone; the other order would give Right.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
  // Roll turns right up, then yaw leaves up alone; yaw first would give Back.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up()));
  // Roll turns right up, then pitch turns up forward.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward()));
  // In a product the rightmost factor reaches the vector first, so this is roll 50, then pitch 30,
  // then yaw 40, while Euler takes the same angles in x, y, z order.
  Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                        Quaternion::AngleAxis(50, Vector3::Forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), composed, 1e-3f));
  // The Vector3 overload has to agree with the three-float one.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3{30, 40, 50}), composed, 1e-3f));
}

// Inputs stay away from a pitch of exactly 90, where yaw and roll can't be told apart. Whole turns
// vanish (735 reads back as 15) and negative angles move up by 360 (-30 becomes 330).
TEST(QuaternionEuler, ReadsBackInZeroTo360) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 0, 370}, {0, 0, 10}},
      {{0, 720 + 15, 0}, {0, 15, 0}},
      // Pitch past 90 is expressed as a smaller pitch with yaw and roll flipped.
      {{100, 0, 0}, {80, 180, 180}},
      {{0, 180, 0}, {0, 180, 0}},
      {{45, 270, 315}, {45, 270, 315}},
  };
  // The trace names the failing row, since the assertion message alone shows only the angles read
  // back and expected.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
    EXPECT_TRUE(SameAngles(Quaternion::Euler(c.input).EulerAngles(), c.readBack, 1e-3f));
  }
}

// Rows at exactly +-90 lose the split between yaw and roll: {90, 30, 20} comes back as yaw 30 - 20
// = 10 and {-90, 30, 20} as yaw 30 + 20 = 50, both with roll 0. The 89.9 and -89.5 rows must still
// return yaw and roll separately, so the special case may not reach that far.
TEST(QuaternionEuler, PitchAtAndNearNinetyDegrees) {
  // At +-90 yaw and roll share an axis: the read-back keeps it all in yaw (y - z at +90, y + z at -90).
  const EulerCase cases[] = {
      {{90, 0, 0}, {90, 0, 0}},
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{270, 0, 0}, {270, 0, 0}},
      {{89.9f, 30, 20}, {89.9f, 30, 20}},
      {{-89.5f, 200, 100}, {270.5f, 200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
    Quaternion q = Quaternion::Euler(c.input);
    Vector3 angles = q.EulerAngles();
    // The tolerance is wider than in the table above because the sine is nearly flat close to 90
    // degrees, so a tiny rounding error in a float component becomes a much larger error in the
    // angle.
    EXPECT_TRUE(SameAngles(angles, c.readBack, 0.02f));
    // Even where the angles differ from the input, they must describe the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.02f));
  }
}

// Covers 17 pitches by 9 yaws by 9 rolls, including both poles. Rotations are compared instead of
// angles because a pitch beyond 90 legitimately reads back as a different triple. The step sizes
// are exact in float, so the loops do reach +180.
TEST(QuaternionEuler, ReadBackRebuildsTheSameRotationOverAGrid) {
  for (float x = -180; x <= 180; x += 22.5f) {
    for (float y = -180; y <= 180; y += 45) {
      for (float z = -180; z <= 180; z += 45) {
        Quaternion q = Quaternion::Euler(x, y, z);
        // ASSERT ends the test at the first bad triple, which keeps one fault from printing
        // hundreds of failures.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.01f)) << x << " " << y << " " << z;
      }
    }
  }
}

// The Euler build with every sine and cosine computed, as a reference for the one that skips
// the zero angles' calls: both must agree to the bit, signed zeros included, since tweens and
// scripted runs replay on these values.
Quaternion EulerWithEveryCall(float xDegrees, float yDegrees, float zDegrees) {
  // Everything is worked out in double and narrowed to float once, in the return statement.
  // Narrowing earlier could change the last bit.
  constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
  // A quaternion holds the sine and cosine of half the angle, hence the 0.5: a pitch of 90 alone
  // gives x = w = sin 45 = 0.7071.
  const double hx = xDegrees * kDeg2Rad * 0.5, hy = yDegrees * kDeg2Rad * 0.5, hz = zDegrees * kDeg2Rad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // These are the terms of yaw * pitch * roll multiplied out, in x, y, z, w order. The sums decide
  // the sign of a zero: with all three inputs -0.0, y is -0.0 minus +0.0, which stays -0.0.
  // Dropping a term that is zero could therefore change the bits.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

TEST(QuaternionEuler, ZeroAnglesGiveTheSameBitsAsTheFullBuild) {
  // Both signed zeros are here, and so are values of 1e-30, whose sines are tiny but not zero: a
  // shortcut that treated nearly zero as zero would lose them. The large values go beyond a full
  // turn.
  const float values[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.5f, -37.25f, 90.0f, 180.0f, -270.0f, 719.9f, 1e6f};
  for (float x : values) {
    for (float y : values) {
      for (float z : {0.0f, -0.0f, 30.0f, -1e-30f}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y << ", " << z);
        const Quaternion got = Quaternion::Euler(x, y, z);
        const Quaternion want = EulerWithEveryCall(x, y, z);
        // The bytes are compared because float == takes 0.0 and -0.0 as equal, and the quaternion
        // == allows a tolerance.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof(Quaternion)), 0)
            << got.x << " " << got.y << " " << got.z << " " << got.w;
      }
    }
  }
}

TEST(Quaternion, RotatesVectorsLeftHanded) {
  // Positive yaw turns forward to the right; positive pitch turns up to forward.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Up(), Vector3::Forward()));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Right(), Vector3::Up()));
  // The axis isn't unit length, so AngleAxis has to normalize it. A 120 degree turn about the
  // diagonal moves each axis onto the next: right to up, up to forward, forward to right.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(120, {1, 1, 1}) * Vector3::Right(), Vector3::Up()));
  // A half turn about up negates x and z and leaves y alone.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(180, Vector3::Up()) * Vector3{1, 2, 3}, {-1, 2, -3}));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 45, 0) * Vector3{0, 0, 2}, {1.41421356f, 0, 1.41421356f}));
  EXPECT_TRUE(Near(Quaternion::Identity() * Vector3{4, 5, 6}, {4, 5, 6}));
}

TEST(Quaternion, LookRotation) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
  // Looking down is a positive pitch. The direction needn't be unit length here or in the next
  // case.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({3, 0, 3}), Quaternion::Euler(0, 45, 0)));
  // Up is projected onto the plane across forward: a tilted up means a roll.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward(), {1, 1, 0}), Quaternion::Euler(0, 0, -45)));
  // Looking straight along up falls back to the shortest turn from forward.
  EXPECT_TRUE(SameAngles(Quaternion::LookRotation(Vector3::Up()).EulerAngles(), {270, 0, 0}, 1e-3f));
  EXPECT_TRUE(SameAngles(Quaternion::LookRotation(Vector3::Down()).EulerAngles(), {90, 0, 0}, 1e-3f));
  // A zero direction gives no heading at all, so the result is identity.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));

  // Neither vector is unit length, and up isn't perpendicular to forward (their dot product is 0.2
  // + 2 - 0.3 = 1.9). Forward must be met exactly, while up only fixes the roll: right stays
  // perpendicular to it and the rotated up axis lies on its side.
  Vector3 forward{1, 2, -3};
  Vector3 up{0.2f, 1, 0.1f};
  Quaternion q = Quaternion::LookRotation(forward, up);
  EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
  EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), up), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(q * Vector3::Up(), up), 0.0f);
}

// Opposite vectors have a zero cross product, so it supplies no axis and one has to be chosen. Any
// perpendicular axis is correct, which is why the loop checks unit length and where the vector
// lands, not a particular quaternion.
TEST(Quaternion, FromToRotationIncludingOpposites) {
  const Vector3 pairs[][2] = {
      {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-2, 0.5f, 1}}, {Vector3::Up(), Vector3::Up()},
      {Vector3::Up(), Vector3::Down()},       {Vector3::Right(), Vector3::Left()}, {{1, 1, 0}, {-2, -2, 0}},
  };
  for (const auto& pair : pairs) {
    Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // Both sides are normalized because a rotation can't change length: {1, 1, 0} can only reach
    // the direction of {-2, -2, 0}.
    EXPECT_TRUE(Near(q * pair[0].Normalized(), pair[1].Normalized()));
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(Quaternion, AngleAxisRoundTrip) {
  float angle = 0;
  Vector3 axis;
  // The axis has length 5, so it comes back normalized as {0, 0.6, 0.8}.
  Quaternion::AngleAxis(75, {0, 3, 4}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 75.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, {0, 0.6f, 0.8f}));
  // No rotation has no axis of its own, so Right is the fixed answer. Both outputs still hold the
  // previous results here and must be overwritten.
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 0.0f, 1e-4f);
  EXPECT_TRUE(Near(axis, Vector3::Right()));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity()));
}

TEST(Quaternion, InverseAngleAndEquality) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity(), 1e-3f));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // The short way round between yaw 10 and yaw 350 is 20 degrees, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
  // The same rotation with opposite sign is 0 degrees apart but not ==.
  Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  EXPECT_FALSE(q == negated);
  // Equality has a tolerance: 0.01 degrees of extra roll still compares equal, a whole degree
  // doesn't.
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
  EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
  Quaternion a = Quaternion::Euler(0, 10, 0);
  Quaternion b = Quaternion::Euler(0, 350, 0);
  // The midpoint of yaw 10 and yaw 350 is 0 by the short way; the long way would give 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.25f),
                           Quaternion::Euler(0, 22.5f, 0)));
  // Clamped versus unclamped.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 2.0f),
                           Quaternion::Euler(0, 90, 0)));
  // Beyond t = 1 the turn carries on at the same rate: 1.5 * 40 = 60 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 40, 0), 1.5f),
                           Quaternion::Euler(0, 60, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 30), Quaternion::Euler(0, 30, 0)));
  // A step larger than the 90 degrees left stops at the target, and the next case has no angle
  // left to divide the step by.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 200), target));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(target, target, 5), target));
}

TEST(Quaternion, NormalizeOfZeroIsIdentity) {
  // A zero quaternion has no length to divide by and must give identity instead of NaN. Normalize
  // below changes its object in place.
  EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 0}.Normalized(), Quaternion::Identity()));
  Quaternion q{0, 0, 0, 2};
  q.Normalize();
  EXPECT_EQ(q.w, 1.0f);
}
