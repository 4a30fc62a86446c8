/*
 * Declares the walking wobble and its tunable values. Callers use StartWalking and StopWalking;
 * the private steps lean and straighten the body in turn, and the current sequence is kept so that
 * it can be stopped, also on destruction.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace farm {

// A procedural walking wobble of the body: lean right, reset, lean left, reset, and so on.
class AnimatedAnimal : public engine::Component {
  ENGINE_TYPE(AnimatedAnimal, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimatedAnimal>& f) {
    f.Add("mainBody", &AnimatedAnimal::mainBody)
        .Add("perFrameTime", &AnimatedAnimal::perFrameTime)
        .Add("bodyHeightValue", &AnimatedAnimal::bodyHeightValue)
        .Add("bodyRotationValue", &AnimatedAnimal::bodyRotationValue)
        .Add("bodyPitch", &AnimatedAnimal::bodyPitch)
        .Add("walkedRightLastTime", &AnimatedAnimal::walkedRightLastTime)
        .Method("StartWalking", &AnimatedAnimal::StartWalking)
        .Method("StopWalking", &AnimatedAnimal::StopWalking);
  }

  engine::Ref<engine::Transform> mainBody;
  // Duration of one step. A full cycle of right, reset, left, reset has four of them, so 4 times
  // 0.25 makes 1.0.
  float perFrameTime = 0.25f;
  float bodyHeightValue = 0.25f;
  // Degrees.
  float bodyRotationValue = 3.6f;
  // Applied in both the lean and the reset, so the body keeps this pitch throughout the walk.
  float bodyPitch = 30.0f;
  engine::Sequence walkingTween;
  bool walkedRightLastTime = false;

  void StartWalking();
  void StopWalking();

  void OnDestroy() override { StopWalking(); }

 private:
  void Lean(bool left);
  void Reset();
  void Step(engine::Vector3 position, engine::Vector3 rotation, void (AnimatedAnimal::*next)());
};

}  // namespace farm
