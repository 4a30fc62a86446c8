#pragma once
#include "framework/ui/tween/CsEase.h"

namespace QZ::Base::Tween {

// Curves that swing like a spring around their end. The forms with a and p take an amplitude and a
// period; a period of 0 is the default (0.3 of the duration, 0.45 for the in-out form).
class CsElastic : public CsEase {
 public:
  static double EaseIn(double t, double b, double c, double d);
  static double EaseOut(double t, double b, double c, double d);
  static double EaseInOut(double t, double b, double c, double d);
  static double EaseIn(double t, double b, double c, double d, double a, double p);
  static double EaseOut(double t, double b, double c, double d, double a, double p);
  static double EaseInOut(double t, double b, double c, double d, double a, double p);
};

}  // namespace QZ::Base::Tween
