/*
 * Supplies a rotation shake for the base class's timed showings. The tween is kept because both
 * ways of stopping, Cancel on machine progress and StopHintAnimation on destruction, bring it to
 * its end state.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// Wobbles one of its parts, picked at random, at each showing.
class HintShakeRotationObject : public HintBaseObject {
  ENGINE_TYPE(HintShakeRotationObject, HintBaseObject)

 public:
  static constexpr float kDuration = 0.5f;
  static constexpr int kVibrato = 5;
  static constexpr float kRandomness = 90.0f;

  static void Reflect(engine::Fields<HintShakeRotationObject>& f) {
    f.Add("objectsToShake", &HintShakeRotationObject::objectsToShake)
        .Add("shakePower", &HintShakeRotationObject::shakePower);
  }

  std::vector<engine::Ref<engine::Transform>> objectsToShake;
  // Only the z component is set by default, so the wobble turns about the z axis.
  engine::Vector3 shakePower{0, 0, 1};
  engine::Tween animationTween;

  void Cancel() override { TryToCancelTween(animationTween); }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override { TryToKillTween(animationTween); }
};

}  // namespace farm
