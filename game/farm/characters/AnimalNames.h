#pragma once
#include <array>
#include <string_view>

#include "game/farm/characters/AnimalCostumeType.h"
#include "game/foundation/economy/AnimalType.h"

namespace farm {

// Kind names are also the first half of every voice's sound name ("Bear" + "Hi").
inline constexpr std::array<std::string_view, 19> kAnimalTypeNames = {
    "Quazo",     "Bear",      "Cat",       "Cow",          "Dog",         "Elephant",     "Hippo",
    "Monkey",    "Pig",       "Raccoon",   "LittleBear",   "LittleCat",   "LittleCow",    "LittleDog",
    "LittleElephant", "LittleHippo", "LittleMonkey", "LittlePig", "LittleRaccoon"};

inline constexpr std::array<std::string_view, 13> kAnimalCostumeNames = {
    "None", "Baker", "Berries", "BeeKeeper", "Salad", "Chicken", "Cow",
    "Bee",  "Florist", "Juice", "Farmer", "QuazoFarmer", "HandyMan"};

// Empty for a value outside the enumeration (a corrupt record), never out of bounds.
inline std::string_view AnimalTypeName(AnimalType type) {
  const auto index = static_cast<size_t>(type);
  return index < kAnimalTypeNames.size() ? kAnimalTypeNames[index] : std::string_view{};
}

inline std::string_view AnimalCostumeName(AnimalCostumeType type) {
  const auto index = static_cast<size_t>(type);
  return index < kAnimalCostumeNames.size() ? kAnimalCostumeNames[index] : std::string_view{};
}

}  // namespace farm
