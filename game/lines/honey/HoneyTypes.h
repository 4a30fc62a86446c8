#pragma once
#include <cstdint>

namespace farm {

// The one kind of honey.
enum class HoneyTypes : int32_t { Honey = 0 };

}  // namespace farm
