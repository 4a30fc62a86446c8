#pragma once
#include <cstdint>

namespace farm {

// How a farm-yard customer took the good dropped on it.
enum class CustomerReactionType : int32_t { Positive = 0, Negative = 1 };

}  // namespace farm
