#pragma once
#include <cstdint>

namespace farm {

// Where a machine stands with its goods; the values travel in events and line code compares them.
enum class MachineStates : int32_t { Invisible = 0, NotFilled = 1, IsFilling = 2, Filled = 3 };

}  // namespace farm
