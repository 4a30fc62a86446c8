/*
 * Adds a bouncing rotation of one transform to the base's growth and uses the end of that rotation
 * as the completion signal. The running tween is kept so that progress can be read from it.
 */
#include "game/foundation/animation/FoldingPopUpObject.h"

#include "engine/tween/Tweens.h"

namespace farm {

void FoldingPopUpObject::PopUp(float popTime) {
  // This has to come before the base call, which sets isUp; checked afterwards, it would block the
  // first fold too.
  if (isUp) return;
  PopableObject::PopUp(popTime);
  if (!parentVisual) return;
  engine::Ref<FoldingPopUpObject> self(this);
  popTweener = engine::Tweens::LocalRotate(parentVisual.Get(), engine::Vector3(poppedDownAngle, 0.0f, 0.0f), popTime,
                                           engine::RotateMode::Fast)
                   .SetEase(engine::Ease::OutBounce)
                   .OnComplete([self] {
                     if (self) self->OnPopUpComplete();
                   });
}

float FoldingPopUpObject::GetElapsedAnimationPercentage() const {
  // A fold not made yet, or ended and discarded, counts as none.
  if (!popTweener.IsActive()) return 0.0f;
  const float elapsed = popTweener.ElapsedPercentage();
  // A quarter of the way through, this gives 0.25 with isUp set and 0.75 without.
  return isUp ? elapsed : 1.0f - elapsed;
}

}  // namespace farm
