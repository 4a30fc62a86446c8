/*
 * Runs the hint as a routine that waits, shakes one randomly picked object, and starts over until
 * Stop ends it. Play, Stop and PlayHintAnimation are virtual, so a derived class's versions are
 * used inside the loop too.
 */
#include "game/lines/honey/HoneyShake.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HoneyShake::Start() {
  if (autoStart) Play();
}

void HoneyShake::Play() {
  // Ends a loop already running, so repeated calls never leave two side by side.
  Stop();
  loopIEnumerator = StartRoutine(LoopPlay());
}

engine::Routine HoneyShake::LoopPlay() {
  co_await engine::Seconds(delayTime);
  while (true) {
    // Settles the last shake before the pause, so the next one starts from the object's resting
    // rotation.
    EndHintTweens();
    co_await engine::Seconds(waitTime);
    PlayHintAnimation();
    co_await engine::Seconds(_shakeDuration);
  }
}

void HoneyShake::Stop() {
  EndHintTweens();
  if (loopIEnumerator) StopRoutine(loopIEnumerator);
  loopIEnumerator = {};
}

engine::Transform* HoneyShake::RandomObject() const {
  if (objectsToShake.empty()) return nullptr;
  // The upper bound is left out of the draw, so the pick is a valid index.
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(objectsToShake.size()));
  return objectsToShake[pick].Get();
}

engine::Tween HoneyShake::ShakeRotation(engine::Transform* target) const {
  return engine::Tweens::ShakeRotation(target, _shakeDuration, shakePower, _shakeVibrato, 90.0f);
}

void HoneyShake::PlayHintAnimation() {
  if (engine::Transform* target = RandomObject()) animationTween = ShakeRotation(target);
}

void HoneyShake::TryToKillTween(const engine::Tween& tween) {
  // Completed first, so the object lands back where the shake started.
  if (tween.IsActive()) tween.Kill(true);
}

}  // namespace farm
