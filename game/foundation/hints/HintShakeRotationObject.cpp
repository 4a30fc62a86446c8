/*
 * Shakes the rotation of one randomly drawn part; an empty list or an empty reference ends the
 * showing without a tween, and animationTween keeps its earlier value.
 */
#include "game/foundation/hints/HintShakeRotationObject.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HintShakeRotationObject::PlayHintAnimation() {
  if (objectsToShake.empty()) return;
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(objectsToShake.size()));
  engine::Transform* target = objectsToShake[static_cast<size_t>(pick)].Get();
  if (!target) return;
  animationTween = engine::Tweens::ShakeRotation(target, kDuration, shakePower, kVibrato, kRandomness);
}

}  // namespace farm
