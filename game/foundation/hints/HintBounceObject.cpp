/*
 * Punches the position of one random listed part; the base class books the next showing even when
 * nothing moves.
 */
#include "game/foundation/hints/HintBounceObject.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HintBounceObject::PlayHintAnimation() {
  if (objectsToBounce.empty()) return;
  // Range leaves out its upper bound, so with three parts pick is 0, 1 or 2.
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(objectsToBounce.size()));
  engine::Transform* target = objectsToBounce[static_cast<size_t>(pick)].Get();
  if (!target) return;
  animationTween = engine::Tweens::PunchPosition(target, bouncePower, kDuration, kVibrato, kElasticity);
}

}  // namespace farm
