/*
 * Selects which motion component the queue adds; NONE adds nothing.
 */
#pragma once

namespace QZ::Base::Tween {

enum class QZTweenMotionType : int { NONE = 0, MOVE = 1, SCALE = 2, ROTATE = 3, SHAKE = 4 };

}  // namespace QZ::Base::Tween
