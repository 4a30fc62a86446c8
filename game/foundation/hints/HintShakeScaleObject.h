/*
 * Supplies a scale shake for the base class's timed showings. Each showing moves at most one part
 * and stores its tween in the single handle that Cancel and StopHintAnimation act on.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// Throbs one of its parts, picked at random, unless that part is already moving.
class HintShakeScaleObject : public HintBaseObject {
  ENGINE_TYPE(HintShakeScaleObject, HintBaseObject)

 public:
  // With the base class's default waits, at least 1.0 second, a shake of 0.5 seconds has ended
  // before the next showing.
  static constexpr float kDuration = 0.5f;
  static constexpr int kVibrato = 5;
  static constexpr float kRandomness = 90.0f;

  static void Reflect(engine::Fields<HintShakeScaleObject>& f) {
    f.Add("objectsToShake", &HintShakeScaleObject::objectsToShake).Add("shakePower", &HintShakeScaleObject::shakePower);
  }

  std::vector<engine::Ref<engine::Transform>> objectsToShake;
  engine::Vector3 shakePower;
  engine::Tween animationTween;

  void Cancel() override { TryToCancelTween(animationTween); }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override { TryToKillTween(animationTween); }
};

}  // namespace farm
