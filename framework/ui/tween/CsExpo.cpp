/*
 * Computes easing from powers of two, which only approach their resting value, so some ends are
 * returned exactly.
 */
#include "framework/ui/tween/CsExpo.h"

#include <cmath>

namespace QZ::Base::Tween {

double CsExpo::EaseIn(double t, double b, double c, double d) {
  if (t == 0) return b;
  return c * std::pow(2, 10 * (t / d - 1)) + b - c * 0.001;
}

double CsExpo::EaseOut(double t, double b, double c, double d) {
  // Without this the curve would stop at 1023/1024 of the change.
  if (t == d) return b + c;
  return c * (1 - std::pow(2, -10 * t / d)) + b;
}

double CsExpo::EaseInOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  const double u = t / (d / 2);
  // Both halves give b + c / 2 at u = 1.
  if (u < 1) return c / 2 * std::pow(2, 10 * (u - 1)) + b;
  return c / 2 * (2 - std::pow(2, -10 * (u - 1))) + b;
}

}  // namespace QZ::Base::Tween
