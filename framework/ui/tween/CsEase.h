#pragma once

namespace QZ::Base::Tween {

// A curve in the (t, b, c, d) form: elapsed time, start value, total change, duration.
using EaseDelegate = double (*)(double t, double b, double c, double d);

// Base of the easing families. Each family has static EaseIn, EaseOut and EaseInOut in the (t, b, c, d)
// form, all in double precision.
class CsEase {
 public:
  virtual ~CsEase() = 0;

  static constexpr double TWO_PI = 6.283185307179586;
  static constexpr double HALF_PI = 1.5707963267948966;
  static constexpr double PI = TWO_PI / 2.0;
};

inline CsEase::~CsEase() = default;

}  // namespace QZ::Base::Tween
