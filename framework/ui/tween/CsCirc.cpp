/*
 * Draws easing curves from circle arcs.
 */
#include "framework/ui/tween/CsCirc.h"

#include <cmath>

namespace QZ::Base::Tween {

double CsCirc::EaseIn(double t, double b, double c, double d) {
  const double k = t / d;
  // At k = 0.6 the root is 0.8, so 0.2 of the change is done. A t beyond d makes the root's
  // argument negative and the result NaN.
  return -c * (std::sqrt(1 - k * k) - 1) + b;
}

double CsCirc::EaseOut(double t, double b, double c, double d) {
  const double v = t / d - 1;
  return c * std::sqrt(1 - v * v) + b;
}

double CsCirc::EaseInOut(double t, double b, double c, double d) {
  const double u = t / (d / 2);
  if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
  const double w = u - 2;
  return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}

}  // namespace QZ::Base::Tween
