#pragma once
#include "game/farm/brains/AiCowState.h"

namespace farm {

class AiCowStateIdle : public AiCowState {
 public:
  AiCowStateIdle() : AiCowState(CowAnimationStates::Standing) {}
};

}  // namespace farm
