#pragma once
#include <cstdint>

namespace farm {

// The game scenes that play as a minigame, and the farm yard. Stored, so the values are fixed.
// The order differs from GoodTypes: here Eggs is 4 and Salad 5.
enum class MinigameTypes : int32_t { FarmScreen = 0, Bread = 1, Jam = 2, Honey = 3, Eggs = 4, Salad = 5, Milk = 6 };

}  // namespace farm
