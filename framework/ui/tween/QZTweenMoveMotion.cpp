/*
 * Gives a move tween its value to animate, as a world, local or anchored position. Reading and
 * writing choose by the same tests, so the start value and the written values share one coordinate
 * system.
 */
#include "framework/ui/tween/QZTweenMoveMotion.h"

namespace QZ::Base::Tween {

engine::Vector3 QZTweenMoveMotion::ReadValue(const QZTweenMotionParams& param) const {
  if (IsRect(param) && param.motionSpace == QZTweenMotionSpace::LOCAL) {
    const engine::Vector2 anchored = targetRectTransform->AnchoredPosition();
    // An anchored position has no depth, so z is a filler that WriteValue drops.
    return {anchored.x, anchored.y, 0.0f};
  }
  engine::Transform& transform = DrivenTransform(param);
  if (param.motionSpace == QZTweenMotionSpace::GLOBAL) return transform.Position();
  return transform.LocalPosition();
}

void QZTweenMoveMotion::WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) {
  if (IsRect(param) && param.motionSpace == QZTweenMotionSpace::LOCAL) {
    targetRectTransform->SetAnchoredPosition({value.x, value.y});
    return;
  }
  engine::Transform& transform = DrivenTransform(param);
  if (param.motionSpace == QZTweenMotionSpace::GLOBAL) transform.SetPosition(value);
  else transform.SetLocalPosition(value);
}

}  // namespace QZ::Base::Tween
