#pragma once
#include "framework/ui/tween/QZTweenMotion.h"

namespace QZ::Base::Tween {

// Moves the world position (GLOBAL), the local position (LOCAL) or, on a rectangle, the anchored
// position (LOCAL, RECT).
class QZTweenMoveMotion : public QZTweenMotion {
  ENGINE_TYPE(QZTweenMoveMotion, QZTweenMotion)

 protected:
  engine::Vector3 ReadValue(const QZTweenMotionParams& param) const override;
  void WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) override;
};

}  // namespace QZ::Base::Tween
