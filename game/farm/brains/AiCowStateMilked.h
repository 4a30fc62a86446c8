#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiCowState.h"
#include "game/farm/brains/CowMovement.h"

namespace farm {

class AiCowBrain;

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

}  // namespace farm
