/*
 * Turns a minigame type into a good type of the same name for five listed games; any other value
 * gives Bread, so a new minigame needs its own case here to yield something else.
 */
#include "game/foundation/shell/MinigameTypesToGoodTypesConverter.h"

namespace farm {

GoodTypes MinigameTypesToGoodTypesConverter::MinigameTypeToGoodTypes(MinigameTypes minigameType) {
  switch (minigameType) {
    case MinigameTypes::Jam: return GoodTypes::Jam;
    case MinigameTypes::Honey: return GoodTypes::Honey;
    case MinigameTypes::Eggs: return GoodTypes::Eggs;
    case MinigameTypes::Salad: return GoodTypes::Salad;
    case MinigameTypes::Milk: return GoodTypes::Milk;
    default: return GoodTypes::Bread;
  }
}

}  // namespace farm
