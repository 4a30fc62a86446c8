/*
 * Takes easing from parts of a sine wave: a quarter wave for in and out, half a cosine wave for
 * in-out.
 */
#include "framework/ui/tween/CsSine.h"

#include <cmath>

namespace QZ::Base::Tween {

double CsSine::EaseIn(double t, double b, double c, double d) { return -c * std::cos(t / d * HALF_PI) + c + b; }
double CsSine::EaseOut(double t, double b, double c, double d) { return c * std::sin(t / d * HALF_PI) + b; }
double CsSine::EaseInOut(double t, double b, double c, double d) { return -c / 2 * (std::cos(PI * t / d) - 1) + b; }

}  // namespace QZ::Base::Tween
