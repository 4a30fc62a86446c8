#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiRandomWalkState.h"
#include "game/farm/brains/CowAnimation.h"

namespace farm {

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

}  // namespace farm
