/*
 * Gives a scale tween its value, a rectangle's size delta or another object's local scale. Both
 * methods make the same choice, so sizes and scale factors never mix.
 */
#include "framework/ui/tween/QZTweenScaleMotion.h"

namespace QZ::Base::Tween {

engine::Vector3 QZTweenScaleMotion::ReadValue(const QZTweenMotionParams& param) const {
  if (IsRect(param)) {
    const engine::Vector2 size = targetRectTransform->SizeDelta();
    return {size.x, size.y, 0.0f};
  }
  return targetTransform->LocalScale();
}

void QZTweenScaleMotion::WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) {
  if (IsRect(param)) targetRectTransform->SetSizeDelta({value.x, value.y});
  else targetTransform->SetLocalScale(value);
}

}  // namespace QZ::Base::Tween
