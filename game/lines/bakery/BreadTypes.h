#pragma once
#include <cstdint>

namespace farm {

// Stored in the save files.
enum class BreadTypes : int32_t { Bread = 0, Toast = 1, Croissant = 2 };

}  // namespace farm
