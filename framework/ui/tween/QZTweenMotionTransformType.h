#pragma once

namespace QZ::Base::Tween {

// Which transform a motion drives: a UI rectangle's own properties (RECT) or those of any transform.
enum class QZTweenMotionTransformType : int { NONE = 0, RECT = 1, GENERAL = 2 };

}  // namespace QZ::Base::Tween
