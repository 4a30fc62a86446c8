/*
 * Picks one random object for both tweens and keeps each in its own handle, so EndHintTweens can
 * kill both.
 */
#include "game/lines/honey/HoneyShakePunch.h"

#include "engine/tween/Tweens.h"

namespace farm {

void HoneyShakePunch::PlayHintAnimation() {
  engine::Transform* target = RandomObject();
  if (!target) return;
  animationTween = ShakeRotation(target);
  punchTween = engine::Tweens::PunchScale(target, puchPower, _shakeDuration, puchVibrato, puchElasticity);
}

}  // namespace farm
