/*
 * Names the coordinate space a motion record carries; new records start at NONE.
 */
#pragma once

namespace QZ::Base::Tween {

enum class QZTweenMotionSpace : int { NONE = 0, LOCAL = 1, GLOBAL = 2 };

}  // namespace QZ::Base::Tween
