#pragma once
#include "game/farm/brains/AiCowStateTimed.h"

namespace farm {

class AiCowStateEat : public AiCowStateTimed {
 public:
  static constexpr float _eatingTime = 2.0f;
  AiCowStateEat() : AiCowStateTimed(CowAnimationStates::Eating, "CowEating", _eatingTime) {}
};

}  // namespace farm
