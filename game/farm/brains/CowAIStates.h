#pragma once
#include <string_view>

namespace farm {

// The cow brain's states; each value is its state's index.
enum class CowAIStates {
  Idle = 0, Walking, Eating, WalkToMilkingSpot, Milked, DoneWithMilking, Poo, WaitToGetBeamedUp, GettingBeamedUp, Moo, Brush
};

std::string_view CowAIStateName(CowAIStates state);

}  // namespace farm
