#pragma once
#include <cstdint>

namespace farm {

// The drawings a kind or a costume is asked for, one renderer group each.
enum class AnimalPartType : int32_t { Hand = 0, Leg = 1, Body = 2, Head = 3, Hat = 4 };

}  // namespace farm
