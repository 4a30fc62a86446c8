/*
 * Checks the easing functions by themselves and then the default ease that tweens pick up. The
 * function tests combine fixed sample values with properties that hold across whole families:
 * exact ends, mirroring and names that convert back. The last test runs tweens in a HeadlessHost,
 * because the default ease belongs to a world and starts afresh with the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenService.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Counts through the enum values, so the named eases must stay consecutive from Linear to
// InOutBounce.
std::vector<Ease> NamedEases() {
  std::vector<Ease> eases;
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    eases.push_back(static_cast<Ease>(e));
  }
  return eases;
}

TEST(Easing, EveryNamedEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : NamedEases()) {
    SCOPED_TRACE(std::string(Easing::Name(ease)));
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    // Progress outside 0 to 1 gives the value at the nearer end.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
  }
}

struct Sample {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, MatchesPennerValues) {
  // An InOut ease at 0.25 is half its In ease at 0.5: InOutBounce gives 0.234375 / 2 = 0.1171875.
  // The circular samples use the 0.6 and 0.8 triangle, where InCirc is 1 - sqrt(1 - 0.36) = 0.2.
  const Sample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(3.14159265f / 4.0f))},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
      {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1.0f + 0.25f * (2.70158f * -0.5f + 1.70158f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(std::string(Easing::Name(s.ease)) + " at " + std::to_string(s.t));
    EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f);
  }
}

TEST(Easing, OutIsTheMirrorOfInAndInOutIsSymmetric) {
  // Steps by three because the enum lists each family as In, Out, InOut; another order would pair
  // the wrong eases.
  for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
    const Ease easeIn = static_cast<Ease>(in);
    const Ease easeOut = static_cast<Ease>(in + 1);
    const Ease easeInOut = static_cast<Ease>(in + 2);
    SCOPED_TRACE(std::string(Easing::Name(easeIn)));
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
      // For the quadratic family at t = 0.3, Out gives 0.51 and 1 - In(0.7) gives 1 - 0.49, the
      // same value.
      EXPECT_NEAR(Easing::Evaluate(easeOut, t), 1.0f - Easing::Evaluate(easeIn, 1.0f - t), 1e-5f);
      EXPECT_NEAR(Easing::Evaluate(easeInOut, t), 1.0f - Easing::Evaluate(easeInOut, 1.0f - t), 1e-5f);
    }
  }
}

TEST(Easing, ParametersShapeBackAndElastic) {
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, {.overshoot = 0.0f}), 0.125f, 1e-6f);  // plain cubic
  const float wide = Easing::Evaluate(Ease::OutElastic, 0.1f, {.amplitude = 2.0f});
  const float plain = Easing::Evaluate(Ease::OutElastic, 0.1f);
  // Elastic swings about its end value 1, so the distance from 1 measures the swing, which a
  // larger amplitude must not shrink.
  EXPECT_GT(std::abs(wide - 1.0f), std::abs(plain - 1.0f) - 1e-6f);
  EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.3f, {.period = 0.6f}), Easing::Evaluate(Ease::OutElastic, 0.3f));
}

TEST(Easing, CurveGivesTheProgress) {
  const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 0.25f), 0.5f);
  // Past its last key the curve holds its end value, and the 2 is passed on without being cut to
  // 1.
  EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 4.0f), 2.0f);
}

TEST(Easing, NamesRoundTrip) {
  for (Ease ease : NamedEases()) EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
  // Unset doubles as the answer for an unknown name.
  EXPECT_EQ(Easing::FromName("NoSuchEase"), Ease::Unset);
}

TEST(DefaultEase, IsOutQuadAndConfigurablePerWorld) {
  {
    HeadlessHost host;
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    float value = 0.0f;
    Tween quad = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    host.StepSeconds(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-4f);  // OutQuad at half time
    // At half time this tween is still running and would go on writing to value alongside the next
    // one.
    quad.Kill();

    Tweens::SetDefaultEase(Ease::Linear);
    value = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    host.StepSeconds(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);

    test::LogCapture log;
    // Custom is refused as a default: the call logs a message and the earlier Linear stays.
    Tweens::SetDefaultEase(Ease::Custom);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::Linear);
    EXPECT_TRUE(log.Contains("default ease"));
  }
  // The block above has ended the first world, so its Linear setting must not show up here.
  HeadlessHost fresh;
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

}  // namespace
