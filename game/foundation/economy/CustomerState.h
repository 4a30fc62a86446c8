#pragma once
#include <cstdint>

namespace farm {

// Where a stall customer is in its visit. Stored, so the values are fixed.
enum class CustomerState : int32_t {
  Idle = 0,
  WalkingIn = 1,
  Requesting = 2,
  Reacting = 3,
  Waiting = 4,
  WalkingOut = 5
};

}  // namespace farm
