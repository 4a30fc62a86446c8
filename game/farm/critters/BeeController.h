#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "game/farm/critters/BeeAnimator.h"
#include "game/farm/critters/BeePath.h"

namespace farm {

// A honey bee: out of sight until sent to a ready flower, then out along the flower's path,
// back with a honey drop along its return path, and gone again.
class BeeController : public engine::Component {
  ENGINE_TYPE(BeeController, engine::Component)

 public:
  static void Reflect(engine::Fields<BeeController>& f) {
    f.Add("beeAnimator", &BeeController::beeAnimator)
        .Add("flipToBack", &BeeController::flipToBack)
        .Add("flipToNormal", &BeeController::flipToNormal)
        .Add("beeHoneyTween", &BeeController::beeHoneyTween)
        .Method("TapBee", &BeeController::TapBee);
  }

  bool isFlying = false;
  bool isTaping = false;
  engine::Ref<engine::Transform> followTransform;
  engine::Ref<BeeAnimator> beeAnimator;
  engine::Ref<engine::TweenAnimation> flipToBack;
  engine::Ref<engine::TweenAnimation> flipToNormal;
  engine::Ref<engine::TweenAnimation> beeHoneyTween;
  engine::Ref<BeePath> beePath;

  bool IsFlying() const { return isFlying; }
  void FlyToFlower(BeePath* path);
  void TapBee();

 private:
  engine::Transform* NewFollower();
  void FlyBack();
  void OnHoneyShown();
  void FinishFlight();
  void PlayScaleAnimation(engine::TweenAnimation* animation, std::function<void()> then);
  engine::Routine ShakeBee(engine::Ref<engine::Transform> follower, float duration, float delay);
};

}  // namespace farm
