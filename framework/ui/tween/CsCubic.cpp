/*
 * Computes cubic easing by scaling time to a fraction and cubing it.
 */
#include "framework/ui/tween/CsCubic.h"

namespace QZ::Base::Tween {

double CsCubic::EaseIn(double t, double b, double c, double d) {
  const double k = t / d;
  return c * k * k * k + b;
}

double CsCubic::EaseOut(double t, double b, double c, double d) {
  // v runs from -1 to 0, so the cube flattens towards the end: halfway, -0.125 + 1 = 0.875 of the
  // change.
  const double v = t / d - 1;
  return c * (v * v * v + 1) + b;
}

double CsCubic::EaseInOut(double t, double b, double c, double d) {
  const double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u + b;
  const double w = u - 2;
  return c / 2 * (w * w * w + 2) + b;
}

}  // namespace QZ::Base::Tween
