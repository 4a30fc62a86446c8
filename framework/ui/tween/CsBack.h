#pragma once
#include "framework/ui/tween/CsEase.h"

namespace QZ::Base::Tween {

// Curves that pull back before they set off, or overshoot before they settle. s is the overshoot
// (1.70158 by default, about 10 %); the in-out form scales it by 1.525.
class CsBack : public CsEase {
 public:
  static double EaseIn(double t, double b, double c, double d);
  static double EaseOut(double t, double b, double c, double d);
  static double EaseInOut(double t, double b, double c, double d);
  static double EaseIn(double t, double b, double c, double d, double s);
  static double EaseOut(double t, double b, double c, double d, double s);
  static double EaseInOut(double t, double b, double c, double d, double s);

  static constexpr double DefaultOvershoot = 1.70158;
};

}  // namespace QZ::Base::Tween
