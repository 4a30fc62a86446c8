#pragma once
#include <cstdint>

namespace farm {

// Also the frame of the fruit picture.
enum class JamFruitTypes : int32_t { Apple = 0, Mango = 1, Blackberry = 2, Strawberry = 3 };

}  // namespace farm
