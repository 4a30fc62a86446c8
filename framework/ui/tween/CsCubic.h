/*
 * Declares cubic curves whose signatures match EaseDelegate, so the curve table can hold pointers
 * to them.
 */
#pragma once
#include "framework/ui/tween/CsEase.h"

namespace QZ::Base::Tween {

// Cubic curves.
class CsCubic : public CsEase {
 public:
  static double EaseIn(double t, double b, double c, double d);
  static double EaseOut(double t, double b, double c, double d);
  static double EaseInOut(double t, double b, double c, double d);
};

}  // namespace QZ::Base::Tween
