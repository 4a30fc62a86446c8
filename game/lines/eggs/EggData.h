#pragma once
#include <array>

#include "game/foundation/economy/GoodData.h"
#include "game/lines/eggs/EggTypes.h"

namespace farm {

// An egg good: level 0 one egg, level 1 a basket, level 2 a tray. A single egg uses place 0,
// a basket and a tray all four in order. The class name and its field names are part of the
// save files.
class EggData : public GoodData {
 public:
  static constexpr int _eggMaxLevel = 2;
  static constexpr int EggPlaces = 4;

  EggData() : GoodData(GoodTypes::Eggs) {}
  int GetMaxLevel() const override { return _eggMaxLevel; }

  std::array<EggTypes, EggPlaces>& EggCollected() { return eggCollected; }
  const std::array<EggTypes, EggPlaces>& EggCollected() const { return eggCollected; }

  std::array<EggTypes, EggPlaces> eggCollected = {EggTypes::None, EggTypes::None, EggTypes::None, EggTypes::None};
};

}  // namespace farm
