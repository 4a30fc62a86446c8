/*
 * Turns normalised time into eased progress. Evaluate settles both ends itself and works out the
 * times between from closed formulas, some of them in small helpers. The Out and InOut forms of
 * the power eases are made by mirroring the In curve, while back and elastic eases can leave the
 * range 0 to 1 on the way. A table of names in enum order serves conversion to and from text.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Each half runs at double speed and half height. At t = 0.75, OutBounce(0.5) is 0.765625, so the
// result is about 0.883.
float InOutBounce(float t) {
  if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
  return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// The phase shift s for an elastic swing of amplitude a and period p.
float ElasticShift(float& a, float p) {
  // The amplitude is a reference because the caller must use the raised value too. Below 1, asin
  // would get an argument above 1 and return NaN. At exactly 1 the two branches agree, since
  // asin(1) is a quarter turn and the shift is p / 4.
  if (a < 1.0f) {
    a = 1.0f;
    return p / 4.0f;
  }
  return p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, const EaseParams& e) {
  float a = e.amplitude;
  const float p = e.period > 0.0f ? e.period : 0.3f;
  const float s = ElasticShift(a, p);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

// The shift makes the swing start at 0: at t = 0 the sine is -1/a, so the product is -1 and the
// added 1 cancels it.
float OutElastic(float t, const EaseParams& e) {
  float a = e.amplitude;
  const float p = e.period > 0.0f ? e.period : 0.3f;
  const float s = ElasticShift(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, const EaseParams& e) {
  float a = e.amplitude;
  const float p = e.period > 0.0f ? e.period : 0.45f;
  const float s = ElasticShift(a, p);
  // Time now runs from -1 to 1. At 0 the sine is -1/a, so both halves give 0.5 there and join
  // without a step.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// The halves meet at 0.5 whatever s is: at the middle the shifted t is -1, the inner term is -1,
// and 0.5 * (-1 + 2) is 0.5.
float InOutBack(float t, float s) {
  s *= 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Mirrors the first half through the centre. With Pow2, t = 0.25 gives 0.25 * 0.5 = 0.125 and t =
// 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
  if (t < 0.5f) return in(t * 2.0f) * 0.5f;
  return 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Pow2(float t) { return t * t; }
float Pow3(float t) { return t * t * t; }
float Pow4(float t) { return t * t * t * t; }
float Pow5(float t) { return t * t * t * t * t; }
// Runs the In curve backwards and upside down: Pow2 at 0.25 becomes 1 - 0.5625 = 0.4375.
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

// Name indexes this by the enum's value and FromName casts the index back, so the order must
// follow Ease from 0 and the size must grow with it.
constexpr std::array<std::string_view, 33> kNames = {
    "Unset",      "Linear",      "InSine",       "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",     "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",    "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc",   "InElastic",    "OutElastic", "InOutElastic", "InBack", "OutBack",
    "InOutBack",  "InBounce",    "OutBounce",    "InOutBounce", "Custom"};

}  // namespace

float Easing::Evaluate(Ease ease, float t, const EaseParams& params) {
  // Some formulas miss the ends: InExpo at 0 would give 2^-10, about 0.001. The clamp also keeps
  // the square roots of the Circ eases from going negative.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return Pow2(t);
    case Ease::OutQuad: return Out(t, Pow2);
    case Ease::InOutQuad: return InOut(t, Pow2);
    case Ease::InCubic: return Pow3(t);
    case Ease::OutCubic: return Out(t, Pow3);
    case Ease::InOutCubic: return InOut(t, Pow3);
    case Ease::InQuart: return Pow4(t);
    case Ease::OutQuart: return Out(t, Pow4);
    case Ease::InOutQuart: return InOut(t, Pow4);
    case Ease::InQuint: return Pow5(t);
    case Ease::OutQuint: return Out(t, Pow5);
    case Ease::InOutQuint: return InOut(t, Pow5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (t * 2.0f - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t * 2.0f - 1.0f)));
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic: return InElastic(t, params);
    case Ease::OutElastic: return OutElastic(t, params);
    case Ease::InOutElastic: return InOutElastic(t, params);
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 -
    // 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((params.overshoot + 1.0f) * t - params.overshoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((params.overshoot + 1.0f) * u + params.overshoot) + 1.0f;
    }
    case Ease::InOutBack: return InOutBack(t, params.overshoot);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
  }
  return t;
}

float Easing::Evaluate(const AnimationCurve& curve, float t) {
  // Only the time is clamped. The curve's own value is returned, so a curve may start or end away
  // from 0 and 1.
  if (t <= 0.0f) t = 0.0f;
  if (t >= 1.0f) t = 1.0f;
  return curve.Evaluate(t);
}

std::string_view Easing::Name(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view("Unset");
}

Ease Easing::FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact, case included, so "inquad" gives Unset.
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return Ease::Unset;
}

}  // namespace engine
