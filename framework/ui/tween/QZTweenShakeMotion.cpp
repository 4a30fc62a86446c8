/*
 * Replaces the usual run towards a target with a random shake around the position found at the
 * start. Each frame Animate writes one offset from that position, then waits; at the end it
 * restores the position and reports to the queue.
 */
#include "framework/ui/tween/QZTweenShakeMotion.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "framework/ui/tween/QZTweenEasing.h"

namespace QZ::Base::Tween {

engine::Vector3 QZTweenShakeMotion::ReadValue(const QZTweenMotionParams& param) const {
  if (!IsRect(param)) return targetTransform->LocalPosition();
  const engine::Vector2 anchored = targetRectTransform->AnchoredPosition();
  return {anchored.x, anchored.y, 0.0f};
}

void QZTweenShakeMotion::WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) {
  if (IsRect(param)) targetRectTransform->SetAnchoredPosition({value.x, value.y});
  else targetTransform->SetLocalPosition(value);
}

engine::Routine QZTweenShakeMotion::Animate(QZTweenMotionParams param, FinishedCallback onMotionFinished) {
  const engine::Vector3 rest = ReadValue(param);
  float x = rest.x;
  float y = rest.y;
  float progress = 0.0f;
  while (progress < 1.0f) {
    // The strength comes from the progress before this frame's step.
    const float f = QZTweenEasing::GetEasingFactor(param.easeType, progress, 0, 1, 1);
    progress = Advance(progress, param.duration);
    // Stays 1 up to a progress of 0.75, then falls evenly: 0.5 at 0.875 and 0 at 1.
    const float damper = 1.0f - std::clamp(4.0f * progress - 3.0f, 0.0f, 1.0f);
    const float r = engine::World::Current().GetRandom().Value();
    // The random number is spread to both sides: r 0.75, f 0.5, damper 1 and magnitude 10 give
    // 2.5.
    const float offset = (2.0f * r - 1.0f) * f * damper * param.magnitude;
    if (param.axis == engine::RectTransform::Axis::Horizontal) x = rest.x + offset;
    else y = rest.y + offset;
    WriteValue(param, {x, y, rest.z});
    co_await engine::NextFrame();
    // The object may have begun to go away during the wait, so nothing more is written or
    // reported.
    if (ObjectGoing()) co_return;
  }
  WriteValue(param, rest);
  onMotionFinished(param, this);
}

}  // namespace QZ::Base::Tween
