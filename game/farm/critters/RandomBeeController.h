/*
 * Declares the bee's flight state and the calls that change it. The manager starts flights through
 * FlyToPath, and the private steps keep the follow object, the bob routine and the flags in line
 * with each other.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathAnimation.h"
#include "game/farm/critters/BeeAnimator.h"

namespace farm {

// Declared and not included, because RandomBeeManager.h includes this header.
class RandomBeeManager;

// An ambient bee: flies one random authored path after another until it is called home.
class RandomBeeController : public engine::Component {
  ENGINE_TYPE(RandomBeeController, engine::Component)

 public:
  static void Reflect(engine::Fields<RandomBeeController>& f);

  engine::Ref<RandomBeeManager> randomBeeManager;
  // True during the flight home as well, so isFlyingToHome never holds without it.
  bool isFlying = false;
  bool isFlyingToHome = false;
  int soundID = -1;
  engine::RoutineHandle shakeIEnumerator;
  engine::Ref<engine::Transform> followTransform;
  // The path last flown; emptied on reaching home.
  engine::Ref<engine::PathAnimation> path;
  engine::Ref<BeeAnimator> beeAnimator;

  bool IsFlying() const { return isFlying; }
  void FlyToPath(engine::PathAnimation* newPath);
  void FlyToHome();
  void StopShakeIEnumerator();

 private:
  engine::Transform* Follower();
  void Land();
  void StartShake(float duration, float delay);
  void FlyHomeAfterShake(float duration);
  engine::Routine ShakeBee(engine::Ref<engine::Transform> follower, float duration, float delay);
};

}  // namespace farm
