#pragma once
#include "framework/ui/tween/CsEase.h"

namespace QZ::Base::Tween {

// The straight line; all four forms are the same.
class CsLinear : public CsEase {
 public:
  static double EaseNone(double t, double b, double c, double d);
  static double EaseIn(double t, double b, double c, double d);
  static double EaseOut(double t, double b, double c, double d);
  static double EaseInOut(double t, double b, double c, double d);
};

}  // namespace QZ::Base::Tween
