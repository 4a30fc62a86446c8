/*
 * Supplies the bounce for the timed showings of its base class and holds the resulting tween, so
 * that machine progress, through Cancel, or destruction, through StopHintAnimation, can end it
 * early.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// Bounces one of its parts, picked at random, at each showing.
class HintBounceObject : public HintBaseObject {
  ENGINE_TYPE(HintBounceObject, HintBaseObject)

 public:
  // At the default waits a bounce of 0.75 seconds is over before the next showing, which comes 1.0
  // second later at the soonest.
  static constexpr float kDuration = 0.75f;
  static constexpr int kVibrato = 5;
  static constexpr float kElasticity = 0.0f;

  static void Reflect(engine::Fields<HintBounceObject>& f) {
    f.Add("objectsToBounce", &HintBounceObject::objectsToBounce).Add("bouncePower", &HintBounceObject::bouncePower);
  }

  std::vector<engine::Ref<engine::Transform>> objectsToBounce;
  engine::Vector3 bouncePower{0, 1, 0};
  engine::Tween animationTween;

  void Cancel() override { TryToCancelTween(animationTween); }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override { TryToKillTween(animationTween); }
};

}  // namespace farm
