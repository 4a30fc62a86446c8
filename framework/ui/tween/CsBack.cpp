/*
 * Computes cubic curves with an extra term, weighted by s, that carries them outside the range
 * from b to b + c; the short forms pass DefaultOvershoot.
 */
#include "framework/ui/tween/CsBack.h"

namespace QZ::Base::Tween {

double CsBack::EaseIn(double t, double b, double c, double d) { return EaseIn(t, b, c, d, DefaultOvershoot); }
double CsBack::EaseOut(double t, double b, double c, double d) { return EaseOut(t, b, c, d, DefaultOvershoot); }
double CsBack::EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, DefaultOvershoot); }

double CsBack::EaseIn(double t, double b, double c, double d, double s) {
  const double k = t / d;
  return c * k * k * ((s + 1) * k - s) + b;
}

double CsBack::EaseOut(double t, double b, double c, double d, double s) {
  const double v = t / d - 1;
  // Halfway with the default s, v is -0.5 and the factor is 0.25 * 0.35079 + 1 = 1.088, already
  // past the end.
  return c * (v * v * ((s + 1) * v + s) + 1) + b;
}

double CsBack::EaseInOut(double t, double b, double c, double d, double s) {
  const double s2 = s * 1.525;
  const double u = t / (d / 2);
  // u runs from 0 to 2; both halves give b + c / 2 at u = 1.
  if (u < 1) return c / 2 * (u * u * ((s2 + 1) * u - s2)) + b;
  const double w = u - 2;
  return c / 2 * (w * w * ((s2 + 1) * w + s2) + 2) + b;
}

}  // namespace QZ::Base::Tween
