#pragma once
#include "framework/ui/tween/QZTweenMotion.h"

namespace QZ::Base::Tween {

// Turns the local Euler angles as three plain numbers, from the angles the engine reports (0 to 360):
// 350 to 10 degrees turns back through 180, never the short way.
class QZTweenRotateMotion : public QZTweenMotion {
  ENGINE_TYPE(QZTweenRotateMotion, QZTweenMotion)

 protected:
  engine::Vector3 ReadValue(const QZTweenMotionParams& param) const override;
  void WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) override;
};

}  // namespace QZ::Base::Tween
