#pragma once
#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

// Parameters of the overshooting and elastic eases.
struct EaseParams {
  float overshoot = 1.70158f;  // Back eases
  float amplitude = 1.0f;      // Elastic eases; below 1 counts as 1
  float period = 0.0f;         // Elastic eases; 0 picks 0.3 (0.45 for InOutElastic)
};

// Penner's easing equations over normalised time. Every ease maps 0 to 0 and 1 to 1 exactly,
// so tweens land on their end values.
class Easing {
 public:
  static float Evaluate(Ease ease, float t, const EaseParams& params = {});
  // A curve authored over time 0..1; its value at t is the eased progress.
  static float Evaluate(const AnimationCurve& curve, float t);

  static std::string_view Name(Ease ease);
  // Unset when the name is unknown.
  static Ease FromName(std::string_view name);
};

}  // namespace engine
