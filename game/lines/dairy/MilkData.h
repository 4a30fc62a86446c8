#pragma once
#include "game/foundation/economy/GoodData.h"
#include "game/lines/dairy/MilkTypes.h"

namespace farm {

// A milk good: level 0 the bucket, level 1 the bottle. The class name and its field names are
// part of the save files.
class MilkData : public GoodData {
 public:
  static constexpr int _milkMaxLevel = 2;

  MilkData() : GoodData(GoodTypes::Milk) {}
  int GetMaxLevel() const override { return _milkMaxLevel; }

  MilkTypes MilkType() const { return milkType; }
  void SetMilkType(MilkTypes value) { milkType = value; }

  MilkTypes milkType = MilkTypes::Pure;
};

}  // namespace farm
