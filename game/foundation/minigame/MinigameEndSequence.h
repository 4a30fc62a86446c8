/*
 * Declares the closing sequence, its scene references and its timings. WalkToWheelBarrow is the
 * entry point; StartWalkOutAnimation can be called at any time after it, as it either starts the
 * exit, queues it or does nothing, depending on the state. Both coroutines run on this component
 * and share the bubble tween and the cheer handle.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/Animal.h"

namespace farm {

// The closing scene of a minigame: the animal walks to the full wheelbarrow, cheers until
// tapped, walks out of the screen, and the farm yard is asked for.
class MinigameEndSequence : public engine::Component {
  ENGINE_TYPE(MinigameEndSequence, engine::Component)

 public:
  enum class EndStates : int32_t { Idle = 0, WalkToWheelBarrow = 1, Cheering = 2, IdleAtWheelBarrow = 3, WalkingOut = 4 };

  static void Reflect(engine::Fields<MinigameEndSequence>& f) {
    f.Add("carryPosition", &MinigameEndSequence::carryPosition)
        .Add("walkOutOfScreenPath", &MinigameEndSequence::walkOutOfScreenPath)
        .Add("walkSpeed", &MinigameEndSequence::walkSpeed)
        .Add("animal", &MinigameEndSequence::animal)
        .Add("speechBubble", &MinigameEndSequence::speechBubble);
  }

  engine::Ref<engine::Transform> carryPosition;
  std::vector<engine::Ref<engine::Transform>> walkOutOfScreenPath;
  // Units per second, used for the way to the wheelbarrow and for the way out.
  float walkSpeed = 2.0f;
  engine::Ref<Animal> animal;
  engine::Ref<engine::Transform> speechBubble;
  engine::Ref<engine::Transform> animalTransform;
  EndStates currentState = EndStates::Idle;
  bool hasQueuedWalkOut = false;
  // Kept so that WalkOut can stop the endless cheering.
  engine::RoutineHandle loopCheerIEnumerator;
  bool isWalkingOut = false;

  static constexpr float cheerToIdleTime = 0.9f;
  // Must stay longer than cheerToIdleTime, since both count from arrival and the queued exit needs
  // the idle state.
  static constexpr float queuedWalkOutDelay = 1.0f;
  static constexpr float bubbleShrinkTime = 0.5f;
  static constexpr float nextSceneDelay = 1.0f;

  void Start() override;

  void WalkToWheelBarrow();
  void StartWalkOutAnimation();

 private:
  void OnArrivedAtWheelBarrow();
  engine::Routine LoopCheer();
  engine::Routine WalkOut();
  int DrawCheerTarget();
  engine::Tween bubbleTween;
  engine::Vector3 bubbleStart;
  // Guards against a second subscription to the animal's touches.
  bool touchSubscribed = false;
};

}  // namespace farm
