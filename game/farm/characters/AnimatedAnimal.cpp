/*
 * Rocks a body while it walks, as a chain of short tweens in which each step starts the next.
 * StartWalking picks the side and leans, Reset takes the roll out again, and its completion calls
 * StartWalking until StopWalking kills the running sequence.
 */
#include "game/farm/characters/AnimatedAnimal.h"

#include "engine/tween/Tweens.h"

namespace farm {

void AnimatedAnimal::StartWalking() {
  const bool left = walkedRightLastTime;
  // The flag starts as false, so the first lean goes right and the next one left.
  walkedRightLastTime = !walkedRightLastTime;
  Lean(left);
}

void AnimatedAnimal::StopWalking() {
  if (walkingTween.IsActive()) walkingTween.Kill();
  walkingTween = {};
}

void AnimatedAnimal::Lean(bool left) {
  const float roll = left ? -bodyRotationValue : bodyRotationValue;
  Step({0.0f, bodyHeightValue, 0.0f}, {bodyPitch, 0.0f, roll}, &AnimatedAnimal::Reset);
}

void AnimatedAnimal::Reset() { Step({0.0f, 0.0f, 0.0f}, {bodyPitch, 0.0f, 0.0f}, &AnimatedAnimal::StartWalking); }

void AnimatedAnimal::Step(engine::Vector3 position, engine::Vector3 rotation, void (AnimatedAnimal::*next)()) {
  if (!mainBody) return;
  engine::Ref<AnimatedAnimal> self(this);
  walkingTween = engine::Tweens::NewSequence();
  walkingTween.Append(engine::Tweens::LocalMove(mainBody.Get(), position, perFrameTime));
  // Join runs the rotation alongside the move; both take perFrameTime, and the rotation's
  // completion carries the chain on.
  walkingTween.Join(engine::Tweens::LocalRotate(mainBody.Get(), rotation, perFrameTime)
                        .SetEase(engine::Ease::InOutSine)
                        .OnComplete([self, next] {
                          if (self) (self.Get()->*next)();
                        }));
}

}  // namespace farm
