#pragma once
#include "game/farm/brains/AiCowState.h"

namespace farm {

class AiCowStateWaitToGetBeamedUp : public AiCowState {
 public:
  AiCowStateWaitToGetBeamedUp() : AiCowState(CowAnimationStates::Standing) {}
};

}  // namespace farm
