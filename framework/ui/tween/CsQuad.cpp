/*
 * Computes easing from the square of the time fraction.
 */
#include "framework/ui/tween/CsQuad.h"

namespace QZ::Base::Tween {

double CsQuad::EaseIn(double t, double b, double c, double d) {
  const double k = t / d;
  return c * k * k + b;
}

double CsQuad::EaseOut(double t, double b, double c, double d) {
  const double k = t / d;
  // Halfway, -0.5 * (0.5 - 2) = 0.75 of the change is done.
  return -c * k * (k - 2) + b;
}

double CsQuad::EaseInOut(double t, double b, double c, double d) {
  const double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u + b;
  // Continues from b + c / 2 at u = 1 to b + c at u = 2.
  return -c / 2 * ((u - 1) * (u - 3) - 1) + b;
}

}  // namespace QZ::Base::Tween
