/*
 * Gives a rotate tween its value, the local Euler angles. Neither method looks at motionSpace, so
 * a rotation is local whatever the record says.
 */
#include "framework/ui/tween/QZTweenRotateMotion.h"

namespace QZ::Base::Tween {

engine::Vector3 QZTweenRotateMotion::ReadValue(const QZTweenMotionParams& param) const {
  engine::Transform& transform = DrivenTransform(param);
  return transform.LocalEulerAngles();
}

void QZTweenRotateMotion::WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) {
  engine::Transform& transform = DrivenTransform(param);
  transform.SetLocalEulerAngles(value);
}

}  // namespace QZ::Base::Tween
