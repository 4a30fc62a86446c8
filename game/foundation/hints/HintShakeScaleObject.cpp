#include "game/foundation/hints/HintShakeScaleObject.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HintShakeScaleObject::PlayHintAnimation() {
  if (objectsToShake.empty()) return;
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(objectsToShake.size()));
  engine::Transform* target = objectsToShake[static_cast<size_t>(pick)].Get();
  // A part that is already moving (popping up, being carried) is left alone.
  if (!target || engine::Tweens::IsTweening(target)) return;
  animationTween = engine::Tweens::ShakeScale(target, kDuration, shakePower, kVibrato, kRandomness);
}

}  // namespace farm
