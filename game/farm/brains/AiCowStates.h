#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/AiCowState.h"
#include "game/farm/brains/AiRandomWalkState.h"
#include "game/farm/brains/CowEffectManager.h"
#include "game/farm/brains/CowMovement.h"

// The eleven states of a cow, small enough to be read together.
namespace farm {

class AiCowBrain;

class AiCowStateIdle : public AiCowState {
 public:
  AiCowStateIdle() : AiCowState(CowAnimationStates::Standing) {}
};

class AiCowStateWaitToGetBeamedUp : public AiCowState {
 public:
  AiCowStateWaitToGetBeamedUp() : AiCowState(CowAnimationStates::Standing) {}
};

// The random walk, with the end points kept by the herd's hub.
class AiCowStateMoveToRandomPoint : public AiRandomWalkState {
 public:
  static constexpr float _walkSpeed = 2.0f;
  AiCowStateMoveToRandomPoint() : AiRandomWalkState(_walkSpeed) {}

  engine::Ref<CowAnimation> cowAnimation;
  void Initialize(engine::SceneObject* brain) override;

 protected:
  bool IsEndPointUsed(engine::Vector3 point) override;
  void AddEndPoint(engine::Vector3 point) override;
  void RemoveEndPoint(engine::Vector3 point) override;
  void OnWalkStarted() override;
};

class AiCowStateEat : public AiCowStateTimed {
 public:
  static constexpr float _eatingTime = 2.0f;
  AiCowStateEat() : AiCowStateTimed(CowAnimationStates::Eating, "CowEating", _eatingTime) {}
};

class AiCowStateMoo : public AiCowStateTimed {
 public:
  AiCowStateMoo() : AiCowStateTimed(CowAnimationStates::Moo, "Cow", 1.5f) {}
};

// A straight walk to the one milking spot, no grid search.
class AiCowStateWalkToMilkingSpot : public AiCowState {
 public:
  static constexpr float _walkSpeed = 2.0f;
  static constexpr engine::Vector3 _milkingPosition{-4.0f, 0.0f, 6.5f};
  AiCowStateWalkToMilkingSpot() : AiCowState(CowAnimationStates::Walking) {}

  engine::Ref<engine::Transform> localTransform;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

// Standing full at the spot, facing the milking station, until the station is done with her.
class AiCowStateMilked : public AiCowState {
 public:
  AiCowStateMilked() : AiCowState(CowAnimationStates::Full) {}

  engine::Ref<AiCowBrain> cowBrain;
  engine::Ref<CowMovement> cowMovement;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Update() override;
};

class AiCowStateDoneWithMilking : public AiCowState {
 public:
  static constexpr float kDoneTime = 1.5f;
  AiCowStateDoneWithMilking() : AiCowState(CowAnimationStates::MilkingFinished) {}

  engine::Ref<AiCowBrain> cowBrain;
  Helper::InvokeHandle activeInvoke;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

// Sweats, drops dung halfway and is done after as long again.
class AiCowStatePoo : public AiCowState {
 public:
  static constexpr float kPhaseTime = 1.5f;
  AiCowStatePoo() : AiCowState(CowAnimationStates::Pooping) {}

  engine::Ref<CowEffectManager> cowEffectManager;
  Helper::InvokeHandle activeInvoke;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

// Lifted by the UFO's beam; dropped back with a squash when switched on.
class AiCowStateGettingBeamedUp : public AiCowState {
 public:
  AiCowStateGettingBeamedUp() : AiCowState(CowAnimationStates::IntroKidnapping) {}

  engine::Ref<engine::Transform> cowTransform;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

class AiCowStateBrush : public AiCowState {
 public:
  AiCowStateBrush() : AiCowState(CowAnimationStates::Brushing) {}

  int brushingSoundId = -1;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
