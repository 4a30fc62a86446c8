#pragma once
#include <cstdint>

namespace farm {

// The eight farm decorations; the value is the index of the collection list.
enum class CollectibleType : int32_t {
  Weathervane = 0,
  Scarecrow = 1,
  SmallWindmill = 2,
  SunflowerField = 3,
  WishingWell = 4,
  FarmSign = 5,
  PartyFlags = 6,
  Rooster = 7,
};

}  // namespace farm
