#pragma once
#include "framework/ui/tween/CsEase.h"

namespace QZ::Base::Tween {

// Exponential curves. The in form ends 0.001 of the change short of the end, as it always has: tweens
// that use it stop at 0.999 of their way.
class CsExpo : public CsEase {
 public:
  static double EaseIn(double t, double b, double c, double d);
  static double EaseOut(double t, double b, double c, double d);
  static double EaseInOut(double t, double b, double c, double d);
};

}  // namespace QZ::Base::Tween
