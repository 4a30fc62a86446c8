#pragma once
#include "game/farm/brains/AiCowState.h"

namespace farm {

class AiCowStateBrush : public AiCowState {
 public:
  AiCowStateBrush() : AiCowState(CowAnimationStates::Brushing) {}

  int brushingSoundId = -1;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
