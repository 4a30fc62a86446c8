/*
 * Numbers the stages of a carrier's trip, with Idle as zero.
 */
#pragma once
#include <cstdint>

namespace farm {

enum class TransportStates : int32_t { Idle = 0, FetchingGoods = 1, Delivering = 2, Returning = 3 };

}  // namespace farm
