#pragma once
#include <cstdint>

namespace farm {

// Stored in the save files. The first two letters of each name are the codes in the
// finished-salad picture names.
enum class SaladTypes : int32_t { Cucumber = 0, Lettuce = 1, Onion = 2, Tomato = 3, Paprika = 4, None = 5 };

}  // namespace farm
