#pragma once
#include "game/farm/brains/AiCowStateTimed.h"

namespace farm {

class AiCowStateMoo : public AiCowStateTimed {
 public:
  AiCowStateMoo() : AiCowStateTimed(CowAnimationStates::Moo, "Cow", 1.5f) {}
};

}  // namespace farm
