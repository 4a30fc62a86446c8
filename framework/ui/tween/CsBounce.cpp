/*
 * Builds a bounce from four parabolas in EaseOut; the other two forms mirror or halve that curve.
 */
#include "framework/ui/tween/CsBounce.h"

namespace QZ::Base::Tween {

double CsBounce::EaseOut(double t, double b, double c, double d) {
  double k = t / d;
  if (k < 1 / 2.75) return c * (7.5625 * k * k) + b;
  // Each later arc is centred on its own low point: here k = 1.5 / 2.75 gives 0.75, and both ends
  // of the arc reach 1.
  if (k < 2 / 2.75) {
    k -= 1.5 / 2.75;
    return c * (7.5625 * k * k + 0.75) + b;
  }
  if (k < 2.5 / 2.75) {
    k -= 2.25 / 2.75;
    return c * (7.5625 * k * k + 0.9375) + b;
  }
  k -= 2.625 / 2.75;
  return c * (7.5625 * k * k + 0.984375) + b;
}

// EaseOut run backwards in time and subtracted from the change.
double CsBounce::EaseIn(double t, double b, double c, double d) { return c - EaseOut(d - t, 0, c, d) + b; }

double CsBounce::EaseInOut(double t, double b, double c, double d) {
  if (t < d / 2) return EaseIn(t * 2, 0, c, d) * 0.5 + b;
  return EaseOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

}  // namespace QZ::Base::Tween
