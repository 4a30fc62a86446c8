/*
 * Computes a sine wave whose size grows or decays by powers of two. The short forms use the change
 * as amplitude, while the long ones get amplitude and phase from SwingFor. Exact start and end
 * times return early, because the wave is not exactly at rest there.
 */
#include "framework/ui/tween/CsElastic.h"

#include <cmath>

namespace QZ::Base::Tween {

namespace {

// shift is a phase in time units; it makes the wave equal the change where its power of two is 1,
// so the curve meets its end value there.
struct Swing {
  double amplitude;
  double shift;
};

// The default swing has the change as its amplitude. An amplitude of 0 counts as unset, so a curve
// with no change stays at its start instead of dividing 0 by 0.
Swing SwingFor(double c, double a, double p) {
  // An amplitude below the change would put c / a outside the range of asin and give NaN.
  if (a == 0 || a < std::abs(c)) return {c, p / 4};
  // For c = 1 and a = 2, asin(0.5) is a twelfth of a turn, so shift is p / 12.
  return {a, p / CsEase::TWO_PI * std::asin(c / a)};
}

}  // namespace

double CsElastic::EaseIn(double t, double b, double c, double d) {
  // Without this the curve would start off b by up to 1/1024 of the change.
  if (t == 0) return b;
  const double k = t / d;
  if (k == 1) return b + c;
  const double p = d * 0.3;
  const double s = p / 4;
  const double v = k - 1;
  return -(c * std::pow(2, 10 * v) * std::sin((v * d - s) * TWO_PI / p)) + b;
}

double CsElastic::EaseOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  const double k = t / d;
  if (k == 1) return b + c;
  const double p = d * 0.3;
  const double s = p / 4;
  return c * std::pow(2, -10 * k) * std::sin((k * d - s) * TWO_PI / p) + c + b;
}

double CsElastic::EaseInOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  const double u = t / (d / 2);
  if (u == 2) return b + c;
  const double p = d * (0.3 * 1.5);
  const double s = p / 4;
  const double v = u - 1;
  // v runs from -1 to 1; at v = 0 both halves give b + c / 2.
  if (u < 1) return -0.5 * (c * std::pow(2, 10 * v) * std::sin((v * d - s) * TWO_PI / p)) + b;
  return c * std::pow(2, -10 * v) * std::sin((v * d - s) * TWO_PI / p) * 0.5 + c + b;
}

double CsElastic::EaseIn(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  const double k = t / d;
  if (k == 1) return b + c;
  // Must come before SwingFor, which measures its shift in p.
  if (p == 0) p = d * 0.3;
  const Swing swing = SwingFor(c, a, p);
  const double v = k - 1;
  return -(swing.amplitude * std::pow(2, 10 * v) * std::sin((v * d - swing.shift) * TWO_PI / p)) + b;
}

double CsElastic::EaseOut(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  const double k = t / d;
  if (k == 1) return b + c;
  if (p == 0) p = d * 0.3;
  const Swing swing = SwingFor(c, a, p);
  return swing.amplitude * std::pow(2, -10 * k) * std::sin((k * d - swing.shift) * TWO_PI / p) + c + b;
}

double CsElastic::EaseInOut(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  const double u = t / (d / 2);
  if (u == 2) return b + c;
  if (p == 0) p = d * (0.3 * 1.5);
  const Swing swing = SwingFor(c, a, p);
  const double v = u - 1;
  const double wave = std::sin((v * d - swing.shift) * TWO_PI / p);
  if (u < 1) return -0.5 * (swing.amplitude * std::pow(2, 10 * v) * wave) + b;
  return swing.amplitude * std::pow(2, -10 * v) * wave * 0.5 + c + b;
}

}  // namespace QZ::Base::Tween
