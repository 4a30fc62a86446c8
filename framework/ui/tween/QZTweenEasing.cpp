/*
 * Maps a stored curve value to a function and evaluates it. GetEasingFactor looks the curve up
 * through GetEaseDelegate, which indexes kCurves by the number of the enum value. The table order
 * must therefore match QZTweenEaseType entry by entry, and a new curve needs both an enum value
 * and a table entry at that index. The casts pick the four-argument form where a family also has
 * longer ones.
 */
#include "framework/ui/tween/QZTweenEasing.h"

#include <array>
#include <cstddef>

#include "framework/ui/tween/CsBack.h"
#include "framework/ui/tween/CsBounce.h"
#include "framework/ui/tween/CsCirc.h"
#include "framework/ui/tween/CsCubic.h"
#include "framework/ui/tween/CsElastic.h"
#include "framework/ui/tween/CsExpo.h"
#include "framework/ui/tween/CsLinear.h"
#include "framework/ui/tween/CsQuad.h"
#include "framework/ui/tween/CsQuart.h"
#include "framework/ui/tween/CsQuint.h"
#include "framework/ui/tween/CsSine.h"
#include "framework/ui/tween/CsStrong.h"

namespace QZ::Base::Tween {

namespace {

// Indexed by the curve's value.
const std::array<EaseDelegate, 37> kCurves = {
    &CsLinear::EaseNone,
    &CsLinear::EaseNone,
    &CsLinear::EaseNone,
    &CsLinear::EaseNone,
    static_cast<EaseDelegate>(&CsBounce::EaseIn),
    static_cast<EaseDelegate>(&CsBounce::EaseOut),
    static_cast<EaseDelegate>(&CsBounce::EaseInOut),
    static_cast<EaseDelegate>(&CsBack::EaseIn),
    static_cast<EaseDelegate>(&CsBack::EaseOut),
    static_cast<EaseDelegate>(&CsBack::EaseInOut),
    static_cast<EaseDelegate>(&CsCirc::EaseIn),
    static_cast<EaseDelegate>(&CsCirc::EaseOut),
    static_cast<EaseDelegate>(&CsCirc::EaseInOut),
    static_cast<EaseDelegate>(&CsCubic::EaseIn),
    static_cast<EaseDelegate>(&CsCubic::EaseOut),
    static_cast<EaseDelegate>(&CsCubic::EaseInOut),
    static_cast<EaseDelegate>(&CsElastic::EaseIn),
    static_cast<EaseDelegate>(&CsElastic::EaseOut),
    static_cast<EaseDelegate>(&CsElastic::EaseInOut),
    static_cast<EaseDelegate>(&CsExpo::EaseIn),
    static_cast<EaseDelegate>(&CsExpo::EaseOut),
    static_cast<EaseDelegate>(&CsExpo::EaseInOut),
    static_cast<EaseDelegate>(&CsQuad::EaseIn),
    static_cast<EaseDelegate>(&CsQuad::EaseOut),
    static_cast<EaseDelegate>(&CsQuad::EaseInOut),
    static_cast<EaseDelegate>(&CsQuart::EaseIn),
    static_cast<EaseDelegate>(&CsQuart::EaseOut),
    static_cast<EaseDelegate>(&CsQuart::EaseInOut),
    static_cast<EaseDelegate>(&CsQuint::EaseIn),
    static_cast<EaseDelegate>(&CsQuint::EaseOut),
    static_cast<EaseDelegate>(&CsQuint::EaseInOut),
    static_cast<EaseDelegate>(&CsSine::EaseIn),
    static_cast<EaseDelegate>(&CsSine::EaseOut),
    static_cast<EaseDelegate>(&CsSine::EaseInOut),
    static_cast<EaseDelegate>(&CsStrong::EaseIn),
    static_cast<EaseDelegate>(&CsStrong::EaseOut),
    static_cast<EaseDelegate>(&CsStrong::EaseInOut),
};

}  // namespace

EaseDelegate QZTweenEasing::GetEaseDelegate(QZTweenEaseType easeType) {
  const int index = static_cast<int>(easeType);
  // An enum with a fixed int type can hold any int, so the range is checched before indexing.
  if (index < 0 || index >= static_cast<int>(kCurves.size())) return nullptr;
  return kCurves[static_cast<std::size_t>(index)];
}

// With CubicOut and (0.5, 0, 1, 1), index 14 selects CsCubic::EaseOut and the result is 0.875. The
// result is not clamped: BackOut gives about 1.088 for the same arguments.
float QZTweenEasing::GetEasingFactor(QZTweenEaseType easeType, float t, float b, float d, float c) {
  EaseDelegate curve = GetEaseDelegate(easeType);
  if (!curve) return 0.0f;
  // Arguments go by position, so d lands in the curve's change and c in its duration. A swap would
  // not show in calls that pass 1 for both.
  return static_cast<float>(curve(t, b, d, c));
}

}  // namespace QZ::Base::Tween
