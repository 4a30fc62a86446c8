/*
 * Moves at constant speed: EaseNone holds the formula and the other forms forward to it, so a
 * change there reaches them all.
 */
#include "framework/ui/tween/CsLinear.h"

namespace QZ::Base::Tween {

double CsLinear::EaseNone(double t, double b, double c, double d) { return c * t / d + b; }
double CsLinear::EaseIn(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }
double CsLinear::EaseOut(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }
double CsLinear::EaseInOut(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }

}  // namespace QZ::Base::Tween
