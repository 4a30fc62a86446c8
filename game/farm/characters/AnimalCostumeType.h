#pragma once
#include <cstdint>

namespace farm {

// The costumes a character can wear over its kind's body; set by scenes and customer records.
enum class AnimalCostumeType : int32_t {
  None = 0,
  Baker = 1,
  Berries = 2,
  BeeKeeper = 3,
  Salad = 4,
  Chicken = 5,
  Cow = 6,
  Bee = 7,
  Florist = 8,
  Juice = 9,
  Farmer = 10,
  QuazoFarmer = 11,
  HandyMan = 12,
};

}  // namespace farm
