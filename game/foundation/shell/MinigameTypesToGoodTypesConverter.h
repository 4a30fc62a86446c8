#pragma once
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// The good a minigame makes.
class MinigameTypesToGoodTypesConverter {
 public:
  // Jam, Honey, Eggs, Salad and Milk give their good; every other value, the farm yard and
  // Bread included, gives Bread.
  static GoodTypes MinigameTypeToGoodTypes(MinigameTypes minigameType);
};

}  // namespace farm
