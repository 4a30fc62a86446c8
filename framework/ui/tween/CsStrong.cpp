/*
 * Gives the CsQuint curves a second family name by forwarding every call, so both families return
 * the same values.
 */
#include "framework/ui/tween/CsStrong.h"

#include "framework/ui/tween/CsQuint.h"

namespace QZ::Base::Tween {

double CsStrong::EaseIn(double t, double b, double c, double d) { return CsQuint::EaseIn(t, b, c, d); }
double CsStrong::EaseOut(double t, double b, double c, double d) { return CsQuint::EaseOut(t, b, c, d); }
double CsStrong::EaseInOut(double t, double b, double c, double d) { return CsQuint::EaseInOut(t, b, c, d); }

}  // namespace QZ::Base::Tween
