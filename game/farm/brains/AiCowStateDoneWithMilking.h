#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiCowState.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

class AiCowBrain;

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

}  // namespace farm
