#pragma once
#include <cstdint>

namespace farm {

// Kept with its values for old data; the game pays in coins only.
enum class CurrencyType : int32_t { Hammer = 0, Plank = 1, Screw = 2 };

}  // namespace farm
