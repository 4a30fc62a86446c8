#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/ChickenAnimation.h"

namespace farm {

// Stands still in the Idle clip until the brain moves on.
class AiChickenStateIdle : public AiBaseState {
 public:
  engine::Ref<ChickenAnimation> chickenAnimation;

  void Initialize(engine::SceneObject* brain) override {
    AiBaseState::Initialize(brain);
    chickenAnimation = engine::Ref<ChickenAnimation>(brain->GetComponent<ChickenAnimation>());
  }
  void Start() override {
    if (chickenAnimation) chickenAnimation->SwitchState(ChickenStates::Idle);
  }
};

}  // namespace farm
