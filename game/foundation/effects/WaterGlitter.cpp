/*
 * Starts the frame animation after a random delay between 0 and kMaximumStartDelay, so that
 * several glitters starting together are not all in step.
 */
#include "game/foundation/effects/WaterGlitter.h"

#include "engine/loop/World.h"
#include "engine/tween/TweenTypes.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void WaterGlitter::Start() {
  const float delay = engine::World::Current().GetRandom().Range(0.0f, kMaximumStartDelay);
  Helper::Invoke(this, [this] {
    if (auto* controller = GetComponent<SvgFrameAnimatorController>()) controller->Play(0, NumberOfFrames, -1, engine::LoopType::Restart);
  }, delay);
}

}  // namespace farm
