#pragma once
#include <cstdint>

namespace farm {

// Also the frame of every egg picture: frame 0 shows an empty place.
enum class EggTypes : int32_t { None = 0, BrownEgg = 1, SpottedEgg = 2, WhiteEgg = 3 };

}  // namespace farm
