#pragma once
#include "framework/ui/tween/CsEase.h"
#include "framework/ui/tween/QZTweenEaseType.h"

namespace QZ::Base::Tween {

// Evaluates a named easing curve.
class QZTweenEasing {
 public:
  // The curve of `easeType` at time t from start b. Mind the order: `d` is the total change and `c` the
  // duration, the other way round from the curve classes. The tweens call it as (type, p, 0, 1, 1) for
  // the eased fraction of p. A value outside the 37 curves gives 0.
  static float GetEasingFactor(QZTweenEaseType easeType, float t, float b, float d, float c);

  // The curve of `easeType` in the (t, b, c, d) form; null for a value outside the 37 curves.
  static EaseDelegate GetEaseDelegate(QZTweenEaseType easeType);
};

}  // namespace QZ::Base::Tween
