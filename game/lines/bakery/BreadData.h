#pragma once
#include "game/foundation/economy/GoodData.h"
#include "game/lines/bakery/BreadTypes.h"

namespace farm {

// A bread good. The class name and its field names are part of the save files.
class BreadData : public GoodData {
 public:
  static constexpr int _breadMaxLevel = 3;

  BreadData() : GoodData(GoodTypes::Bread) {}
  int GetMaxLevel() const override { return _breadMaxLevel; }

  BreadTypes BreadType() const { return breadType; }
  void SetBreadType(BreadTypes value) { breadType = value; }

  BreadTypes breadType = BreadTypes::Bread;
};

}  // namespace farm
