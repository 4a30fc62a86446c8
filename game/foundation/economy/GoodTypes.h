#pragma once
#include <cstdint>

namespace farm {

// The kinds of goods. Stored as integers in the settings and save files, so the values never change;
// the value is also the bit of the unlock set and the index of the inventory's containers.
enum class GoodTypes : int32_t { Bread = 0, Jam = 1, Honey = 2, Salad = 3, Eggs = 4, Milk = 5 };

inline constexpr int GoodTypesCount = 6;

}  // namespace farm
