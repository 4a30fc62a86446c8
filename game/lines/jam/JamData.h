#pragma once
#include "game/foundation/economy/GoodData.h"
#include "game/lines/jam/JamFruitTypes.h"

namespace farm {

// A jam good: fruit 0, bucket 1, open jar 2, closed jar 3, shop jar 4. The class name and its
// field names are part of the save files.
class JamData : public GoodData {
 public:
  static constexpr int _jamMaxLevel = 4;

  JamData() : GoodData(GoodTypes::Jam) {}
  int GetMaxLevel() const override { return _jamMaxLevel; }

  JamFruitTypes FruitType() const { return fruitType; }
  void SetFruitType(JamFruitTypes value) { fruitType = value; }

  JamFruitTypes fruitType = JamFruitTypes::Apple;
};

}  // namespace farm
