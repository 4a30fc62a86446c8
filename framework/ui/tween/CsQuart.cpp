/*
 * Computes easing from the fourth power of the time fraction.
 */
#include "framework/ui/tween/CsQuart.h"

namespace QZ::Base::Tween {

double CsQuart::EaseIn(double t, double b, double c, double d) {
  const double k = t / d;
  return c * k * k * k * k + b;
}

double CsQuart::EaseOut(double t, double b, double c, double d) {
  const double v = t / d - 1;
  // An even power loses the sign of v, hence the negated c: halfway, -(0.0625 - 1) = 0.9375.
  return -c * (v * v * v * v - 1) + b;
}

double CsQuart::EaseInOut(double t, double b, double c, double d) {
  const double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u * u + b;
  const double w = u - 2;
  return -c / 2 * (w * w * w * w - 2) + b;
}

}  // namespace QZ::Base::Tween
