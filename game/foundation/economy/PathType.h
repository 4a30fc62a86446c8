#pragma once
#include <cstdint>

namespace farm {

// A customer's lane in the farm yard; also the index of the lanes' coin pools. Stored.
enum class PathType : int32_t { Left = 0, Center = 1, Right = 2 };

inline constexpr int PathTypeCount = 3;

}  // namespace farm
