#pragma once
#include <cstdint>

namespace farm {

// The value is the controller id of the flavouring machine's button and indexes its buttons,
// bottles and flows.
enum class MilkTypes : int32_t { Chocolate = 0, Strawberry = 1, Pure = 2 };

}  // namespace farm
