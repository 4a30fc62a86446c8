/*
 * Drives one property from its present value to a target, one step per frame. Run picks the target
 * reference and starts Animate, which reads and writes through the subclass.
 */
#include "framework/ui/tween/QZTweenMotion.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "framework/ui/tween/QZTweenEasing.h"

namespace QZ::Base::Tween {

void QZTweenMotion::Run(const QZTweenMotionParams& param, FinishedCallback onMotionFinished) {
  targetTransform = IsRect(param) ? nullptr : GetTransform();
  targetRectTransform = IsRect(param) ? dynamic_cast<engine::RectTransform*>(GetTransform()) : nullptr;
  // The references must be set first, since the routine's first step already runs here.
  routine_ = StartRoutine(Animate(param, std::move(onMotionFinished)));
}

void QZTweenMotion::Stop() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

float QZTweenMotion::Advance(float progress, float duration) {
  if (duration <= 0.0f) return 1.0f;
  // A 0.02 s frame in a 0.5 s motion adds 0.04; the clamp makes the last step exactly 1.
  return std::clamp(progress + engine::Time::deltaTime() / duration, 0.0f, 1.0f);
}

bool QZTweenMotion::ObjectGoing() const {
  for (const engine::SceneObject* o = GetSceneObject(); o; o = o->Parent()) {
    if (o->IsDestroying()) return true;
  }
  return IsDestroying();
}

engine::Routine QZTweenMotion::Animate(QZTweenMotionParams param, FinishedCallback onMotionFinished) {
  const engine::Vector3 start = ReadValue(param);
  const engine::Vector3 change = param.targetVector - start;
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress = Advance(progress, param.duration);
    const float f = QZTweenEasing::GetEasingFactor(param.easeType, progress, 0, 1, 1);
    // Computed from the start value each time, so rounding errors do not add up.
    WriteValue(param, start + change * f);
    co_await engine::NextFrame();
    // Checked after each wait, before anything more is written or reported.
    if (ObjectGoing()) co_return;
  }
  onMotionFinished(param, this);
}

}  // namespace QZ::Base::Tween
