/*
 * Checks vector arithmetic in two, three and four dimensions against results worked out by hand.
 * Most cases compare through Near; exact comparison is kept for results that must be precisely
 * zero, such as the normal of a tiny vector. Inputs often aren't unit length, or are zero, to show
 * which functions normalize and how they avoid dividing by zero. Angles are in degrees except in
 * RotateTowards, which takes radians.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

TEST(Vector3, EqualityIsWithinTenMicrons) {
  // The extra parentheses are needed: without them the macro would split its argument at the
  // commas inside the braces. A difference of 0.000009 is still equal, 0.00002 on the next line
  // isn't.
  EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000009f}));
  EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1, 2, 3.00002f}));
  EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2.0001f, 3}));
  EXPECT_TRUE((Vector2{1, 2} == Vector2{1.000005f, 2}));
  EXPECT_FALSE((Vector4{0, 0, 0, 1} == Vector4{0, 0, 0, 1.0001f}));
}

TEST(Vector3, CrossIsLeftHanded) {
  // The three cases follow one cycle (up, forward, right); swapping the operands of any of them
  // would flip the sign of the result.
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right()));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up()));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward()));
}

TEST(Vector3, NormalizeGivesZeroForTinyVectors) {
  EXPECT_TRUE(Near(Vector3{3, 0, 4}.Normalized(), {0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized().x, 0.0f);
  // A length of 1e-5 is still too short and becomes zero, while 1e-4 in the Vector2 case below is
  // normalized. Normalize changes the vector in place, Normalized returns the result.
  Vector3 v{0, 0, 1e-5f};
  v.Normalize();
  EXPECT_EQ(v.z, 0.0f);
  EXPECT_TRUE(Near(Vector2{0, 1e-4f}.Normalized(), Vector2::Up()));
  EXPECT_EQ(Vector2(1e-6f, 0).Normalized().x, 0.0f);
}

TEST(Vector3, AnglesInDegrees) {
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-3, 0, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45.0f, 1e-3f);
  // A zero vector has no direction, so the angle is defined as 0 and not NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  // The third argument is the axis that decides the sign: seen about up, forward to right is
  // positive and forward to left negative.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::Right(), {-1, 1}), 135.0f, 1e-3f);
  // In two dimensions the positive direction runs from right to up.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
}

TEST(Vector3, ProjectionAndReflection) {
  // The target has length 5 and must not scale the result: 15 / 25 * 5 = 3. Projecting onto zero,
  // below, gives zero.
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, Vector3::Zero()), Vector3::Zero()));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}));
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
  EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::Up()), {1, 1}));
}

TEST(Vector3, MovesLerpsAndClamps) {
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
  // The step of 3 is longer than the distance of 1, so it ends on the target and doesn't pass it.
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
  // Lerp limits t to 1 and stops at the end point; LerpUnclamped runs on to 15.
  EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), {10, 20, 30}));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), {15, 30, 45}));
  // A length of 50 is cut to 5 by scaling every component by 0.1, which keeps the direction.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 3, 4}, 10), {0, 3, 4}));
  EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18}));
  EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3}));
  EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6}));
  EXPECT_TRUE(Near(Vector2{2, 3} * Vector2{4, 5}, {8, 15}));
  EXPECT_NEAR(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f, 1e-6f);
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
  const float h = 0.70710678f;
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f), {h, 0, h}));
  // Length is interpolated apart from direction: halfway between 2 and 4 is 3.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward() * 2, Vector3::Right() * 4, 0.5f), Vector3{h, 0, h} * 3));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 3.0f), Vector3::Right()));
  // Opposite directions leave the plane of the turn open, so only the length and the right angle
  // to the start are checked.
  Vector3 halfway = Vector3::Slerp(Vector3::Up(), Vector3::Down(), 0.5f);
  EXPECT_NEAR(halfway.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(halfway.y, 0.0f, 1e-5f);
  // The turn is limited to pi / 4 radians and the length change to 0.5, so the length goes from 1
  // to 1.5 on its way to 2.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 2, 3.14159265f / 4, 0.5f),
                   Vector3{h, 0, h} * 1.5f));
}

TEST(Vector3, SmoothDampArrivesWithoutOvershoot) {
  Vector3 position{0, 0, 0};
  Vector3 velocity;
  float previous = 0;
  for (int i = 0; i < 200; ++i) {
    // velocity is carried from one call to the next and must not be reset between steps. The 200
    // steps cover 4 seconds, many times the 0.3 smoothing time.
    position = Vector3::SmoothDamp(position, {10, 0, 0}, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(position.x, 10.0f);
    ASSERT_GE(position.x, previous);
    previous = position.x;
  }
  EXPECT_NEAR(position.x, 10.0f, 1e-2f);
  // The assignment clears the velocity and passes the same variable on. At a top speed of 2, a
  // step of 0.1 can cover at most 0.2.
  Vector3 limited = Vector3::SmoothDamp({0, 0, 0}, {100, 0, 0}, velocity = Vector3::Zero(), 1.0f, 2.0f, 0.1f);
  EXPECT_LE(limited.x, 0.2f + 1e-4f);
}

TEST(Vector3, ConvertsBetweenDimensions) {
  Vector2 flat = Vector3{1, 2, 3};
  EXPECT_TRUE(Near(flat, {1, 2}));
  Vector3 raised = Vector2{4, 5};
  EXPECT_TRUE(Near(raised, {4, 5, 0}));
  Vector4 homogeneous = Vector3{1, 2, 3};
  // Widening fills the new component with 0, so w isn't 1 as it would be for a homogeneous point.
  EXPECT_EQ(homogeneous.w, 0.0f);
  Vector3 dropped = Vector4{1, 2, 3, 4};
  EXPECT_TRUE(Near(dropped, {1, 2, 3}));
  Vector3 v{7, 8, 9};
  v[1] = 0;
  EXPECT_EQ(v[0] + v[1] + v[2], 16.0f);
}
