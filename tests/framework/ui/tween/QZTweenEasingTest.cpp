/*
 * Checks the easing curves both through the type-based lookup and through the curve classes
 * directly. A curve takes the time, the start value, the change and the duration, in that order. A
 * table pins every type at four points, and the tests after it cover what a table cannot show:
 * overshoot, unknown types, argument meaning, default arguments and the elastic phase. Curves
 * called directly are compared in double, often exactly, while the lookup returns float and gets a
 * tolerance where the value is not exact.
 */
#include "framework/ui/tween/QZTweenEasing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "framework/ui/tween/CsBack.h"
#include "framework/ui/tween/CsBounce.h"
#include "framework/ui/tween/CsElastic.h"
#include "framework/ui/tween/CsQuint.h"
#include "framework/ui/tween/CsStrong.h"

namespace QZ::Base::Tween {
namespace {

// With start 0, change 1 and duration 1 the time is also the fraction done, and the result is the
// bare curve.
float Factor(QZTweenEaseType type, float p) { return QZTweenEasing::GetEasingFactor(type, p, 0, 1, 1); }

struct CurveRow {
  QZTweenEaseType type;
  std::array<float, 4> values;  // at 0, 0.25, 0.5 and 1
};

// Worked out from the curve formulas apart from this code.
const CurveRow kCurveTable[] = {
    {QZTweenEaseType::LinearNone, {0.0f, 0.25f, 0.5f, 1.0f}},
    {QZTweenEaseType::LinearEaseIn, {0.0f, 0.25f, 0.5f, 1.0f}},
    {QZTweenEaseType::LinearEaseOut, {0.0f, 0.25f, 0.5f, 1.0f}},
    {QZTweenEaseType::LinearEaseInOut, {0.0f, 0.25f, 0.5f, 1.0f}},
    {QZTweenEaseType::BounceIn, {0.0f, 0.02734375f, 0.234375f, 1.0f}},
    {QZTweenEaseType::BounceOut, {0.0f, 0.47265625f, 0.765625f, 1.0f}},
    {QZTweenEaseType::BounceInOut, {0.0f, 0.1171875f, 0.5f, 1.0f}},
    {QZTweenEaseType::BackIn, {0.0f, -0.0641365625f, -0.0876975f, 1.0f}},
    {QZTweenEaseType::BackOut, {0.0f, 0.817409688f, 1.0876975f, 1.0f}},
    {QZTweenEaseType::BackInOut, {0.0f, -0.0996818437f, 0.5f, 1.0f}},
    {QZTweenEaseType::CircularIn, {0.0f, 0.0317541634f, 0.133974596f, 1.0f}},
    {QZTweenEaseType::CircularOut, {0.0f, 0.661437828f, 0.866025404f, 1.0f}},
    {QZTweenEaseType::CircularInOut, {0.0f, 0.0669872981f, 0.5f, 1.0f}},
    {QZTweenEaseType::CubicIn, {0.0f, 0.015625f, 0.125f, 1.0f}},
    {QZTweenEaseType::CubicOut, {0.0f, 0.578125f, 0.875f, 1.0f}},
    {QZTweenEaseType::CubicInOut, {0.0f, 0.0625f, 0.5f, 1.0f}},
    {QZTweenEaseType::ElasticIn, {0.0f, -0.00552427173f, -0.015625f, 1.0f}},
    {QZTweenEaseType::ElasticOut, {0.0f, 0.911611652f, 1.015625f, 1.0f}},
    {QZTweenEaseType::ElasticInOut, {0.0f, 0.0119694444f, 0.5f, 1.0f}},
    {QZTweenEaseType::ExpoIn, {0.0f, 0.00452427173f, 0.03025f, 0.999f}},
    {QZTweenEaseType::ExpoOut, {0.0f, 0.823223305f, 0.96875f, 1.0f}},
    {QZTweenEaseType::ExpoInOut, {0.0f, 0.015625f, 0.5f, 1.0f}},
    {QZTweenEaseType::QuadIn, {0.0f, 0.0625f, 0.25f, 1.0f}},
    {QZTweenEaseType::QuadOut, {0.0f, 0.4375f, 0.75f, 1.0f}},
    {QZTweenEaseType::QuadInOut, {0.0f, 0.125f, 0.5f, 1.0f}},
    {QZTweenEaseType::QuartIn, {0.0f, 0.00390625f, 0.0625f, 1.0f}},
    {QZTweenEaseType::QuartOut, {0.0f, 0.68359375f, 0.9375f, 1.0f}},
    {QZTweenEaseType::QuartInOut, {0.0f, 0.03125f, 0.5f, 1.0f}},
    {QZTweenEaseType::QuintIn, {0.0f, 0.0009765625f, 0.03125f, 1.0f}},
    {QZTweenEaseType::QuintOut, {0.0f, 0.762695312f, 0.96875f, 1.0f}},
    {QZTweenEaseType::QuintInOut, {0.0f, 0.015625f, 0.5f, 1.0f}},
    {QZTweenEaseType::SineIn, {0.0f, 0.0761204675f, 0.292893219f, 1.0f}},
    {QZTweenEaseType::SineOut, {0.0f, 0.382683432f, 0.707106781f, 1.0f}},
    {QZTweenEaseType::SineInOut, {0.0f, 0.146446609f, 0.5f, 1.0f}},
    {QZTweenEaseType::StrongIn, {0.0f, 0.0009765625f, 0.03125f, 1.0f}},
    {QZTweenEaseType::StrongOut, {0.0f, 0.762695312f, 0.96875f, 1.0f}},
    {QZTweenEaseType::StrongInOut, {0.0f, 0.015625f, 0.5f, 1.0f}},
};

TEST(QZTweenEasingTest, EveryCurveAtZeroQuarterHalfAndOne) {
  // The count and the index check in the loop belong together: 37 rows whose type equals their
  // position cover the values 0 to 36 once each. A new type needs a row at its own place in the
  // table.
  ASSERT_EQ(std::size(kCurveTable), 37u);
  const float at[] = {0.0f, 0.25f, 0.5f, 1.0f};
  for (size_t row = 0; row < std::size(kCurveTable); ++row) {
    const CurveRow& curve = kCurveTable[row];
    EXPECT_EQ(static_cast<int>(curve.type), static_cast<int>(row));
    for (size_t i = 0; i < 4; ++i) {
      // Two rows by hand: CubicOut at 0.25 is 1 - 0.75^3 = 0.578125, and QuadInOut at 0.25 is half
      // of (2 * 0.25)^2, so 0.125.
      EXPECT_NEAR(Factor(curve.type, at[i]), curve.values[i], 1e-6)
          << "curve " << static_cast<int>(curve.type) << " at " << at[i];
    }
  }
}

TEST(QZTweenEasingTest, NamedEdgeValues) {
  // The curve follows 2^(10 * (t - 1)) - 0.001, which gives 0.999 at the end, so a value eased
  // this way stops just short of its target. At 0 the formula would give about -0.00002, so the
  // exact 0 is a case of its own.
  EXPECT_FLOAT_EQ(Factor(QZTweenEaseType::ExpoIn, 1), 0.999f);
  EXPECT_FLOAT_EQ(Factor(QZTweenEaseType::ExpoIn, 0), 0.0f);
  EXPECT_NEAR(Factor(QZTweenEaseType::BackIn, 0.5f), 0.25 * (2.70158 * 0.5 - 1.70158), 1e-7);
  // The back curve first moves away from its target, so callers must cope with factors below 0.
  EXPECT_LT(Factor(QZTweenEaseType::BackIn, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Factor(QZTweenEaseType::ElasticOut, 0), 0.0f);
  EXPECT_FLOAT_EQ(Factor(QZTweenEaseType::ElasticOut, 1), 1.0f);
  // The elastic curve passes its target early: at 0.15 the sine is at its peak and the factor is 1
  // + 2^-1.5, about 1.354.
  EXPECT_GT(Factor(QZTweenEaseType::ElasticOut, 0.15f), 1.0f);
}

// The curve is a row of parabolas with the factor 7.5625, which is 2.75 squared, so the first
// reaches 1 at 1 / 2.75. The low points between touches lie at 1.5 / 2.75 and 2.25 / 2.75, with
// heights 0.75 and 0.9375.
TEST(QZTweenEasingTest, BounceOutTouchesOneBetweenBounces) {
  EXPECT_NEAR(CsBounce::EaseOut(1 / 2.75, 0, 1, 1), 1.0, 1e-12);
  EXPECT_NEAR(CsBounce::EaseOut(1.5 / 2.75, 0, 1, 1), 0.75, 1e-12);
  EXPECT_NEAR(CsBounce::EaseOut(2 / 2.75, 0, 1, 1), 1.0, 1e-12);
  EXPECT_NEAR(CsBounce::EaseOut(2.25 / 2.75, 0, 1, 1), 0.9375, 1e-12);
}

TEST(QZTweenEasingTest, ValuesOutsideTheCurvesGiveZero) {
  // 37 is the first value past the table, so it guards the upper edge; -1 guards the lower one.
  for (int value : {37, -1, 1000}) {
    EXPECT_EQ(QZTweenEasing::GetEasingFactor(static_cast<QZTweenEaseType>(value), 0.5f, 0, 1, 1), 0.0f) << value;
    // The delegate lookup reports an unknown type with null, so its callers must check before they
    // call.
    EXPECT_EQ(QZTweenEasing::GetEaseDelegate(static_cast<QZTweenEaseType>(value)), nullptr) << value;
  }
}

TEST(QZTweenEasingTest, FourthArgumentIsTheChangeAndFifthTheDuration) {
  // QuadIn from 10 by 20 over 2 s, at 1 s: 20 * 0.5^2 + 10.
  EXPECT_FLOAT_EQ(QZTweenEasing::GetEasingFactor(QZTweenEaseType::QuadIn, 1, 10, 20, 2), 15.0f);
  // 3 / 4 of the change 8 is 6, plus the start 1 gives 7. Were the fourth argument the end value,
  // the result would be 1 + 0.75 * 7 = 6.25.
  EXPECT_FLOAT_EQ(QZTweenEasing::GetEasingFactor(QZTweenEaseType::LinearNone, 3, 1, 8, 4), 7.0f);
}

TEST(QZTweenEasingTest, StrongIsQuintEverywhere) {
  // Compared exactly, so both classes must do the same arithmetic. The 41 points include 0.5,
  // where the two halves of EaseInOut meet, and the start and change are not 0 and 1, so a mix-up
  // of the two would show.
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    EXPECT_EQ(CsStrong::EaseIn(t, 2, 3, 1), CsQuint::EaseIn(t, 2, 3, 1));
    EXPECT_EQ(CsStrong::EaseOut(t, 2, 3, 1), CsQuint::EaseOut(t, 2, 3, 1));
    EXPECT_EQ(CsStrong::EaseInOut(t, 2, 3, 1), CsQuint::EaseInOut(t, 2, 3, 1));
  }
}

TEST(QZTweenEasingTest, ElasticWithNoChangeStaysAtItsStart) {
  for (double t : {0.0, 0.1, 0.37, 0.5, 0.8, 1.0}) {
    EXPECT_EQ(CsElastic::EaseIn(t, 4, 0, 1), 4.0);
    EXPECT_EQ(CsElastic::EaseOut(t, 4, 0, 1), 4.0);
    EXPECT_EQ(CsElastic::EaseInOut(t, 4, 0, 1), 4.0);
    // Here amplitude, period and change are all 0. Dividing change by amplitude for the phase
    // would be 0 / 0, which is NaN, and NaN never equals 4.0, so the zero change has to be caught
    // first.
    EXPECT_EQ(CsElastic::EaseOut(t, 4, 0, 1, 0, 0), 4.0);
  }
}

TEST(QZTweenEasingTest, OverloadsWithDefaultArgumentsMatchThePlainForms) {
  for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
    // Passing the default overshoot must run the very same arithmetic, hence the exact comparison.
    // The elastic pairs below may differ by a few units in the last place.
    EXPECT_EQ(CsBack::EaseIn(t, 0, 1, 1, CsBack::DefaultOvershoot), CsBack::EaseIn(t, 0, 1, 1));
    EXPECT_EQ(CsBack::EaseInOut(t, 0, 1, 1, CsBack::DefaultOvershoot), CsBack::EaseInOut(t, 0, 1, 1));
    // An amplitude below the change and no period are the defaults.
    EXPECT_DOUBLE_EQ(CsElastic::EaseIn(t, 0, 1, 1, 0.5, 0), CsElastic::EaseIn(t, 0, 1, 1));
    EXPECT_DOUBLE_EQ(CsElastic::EaseInOut(t, 0, 1, 1, 0.5, 0), CsElastic::EaseInOut(t, 0, 1, 1));
  }
  // No overshoot makes the back curve a cubic.
  EXPECT_DOUBLE_EQ(CsBack::EaseIn(0.5, 0, 1, 1, 0), 0.125);
}

TEST(QZTweenEasingTest, ElasticAmplitudeAboveTheChangeShiftsThePhase) {
  // a = 2, c = 1, p = 0.3: s = p / 2pi * asin(1/2) = 0.025; at t = 0.5, v = -0.5.
  const double s = 0.3 / CsEase::TWO_PI * std::asin(0.5);
  // Traced: 2^-5 is 0.03125, doubled by the amplitude to 0.0625. The angle is -0.525 / 0.3 = -1.75
  // turns, whose sine is 1, so the result is -0.0625.
  const double expected = -(2 * std::pow(2, -5) * std::sin((-0.5 - s) * CsEase::TWO_PI / 0.3));
  EXPECT_NEAR(CsElastic::EaseIn(0.5, 0, 1, 1, 2, 0.3), expected, 1e-12);
  // The plain form gives -0.015625 at the same time, so a large amplitude is really used and not
  // replaced by the default.
  EXPECT_NE(CsElastic::EaseIn(0.5, 0, 1, 1, 2, 0.3), CsElastic::EaseIn(0.5, 0, 1, 1));
}

}  // namespace
}  // namespace QZ::Base::Tween
