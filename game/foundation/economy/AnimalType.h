#pragma once
#include <cstdint>

namespace farm {

// The dressed animal characters. Stored in the customers' save file, so the values are fixed.
enum class AnimalType : int32_t {
  Quazo = 0,
  Bear = 1,
  Cat = 2,
  Cow = 3,
  Dog = 4,
  Elephant = 5,
  Hippo = 6,
  Monkey = 7,
  Pig = 8,
  Raccoon = 9,
  LittleBear = 10,
  LittleCat = 11,
  LittleCow = 12,
  LittleDog = 13,
  LittleElephant = 14,
  LittleHippo = 15,
  LittleMonkey = 16,
  LittlePig = 17,
  LittleRaccoon = 18,
};

}  // namespace farm
