#pragma once
#include "game/foundation/economy/GoodData.h"
#include "game/lines/honey/HoneyTypes.h"

namespace farm {

// A honey good, levels 0 to 3. The class name and its field names are part of the save files.
class HoneyData : public GoodData {
 public:
  static constexpr int _honeyMaxLevel = 3;

  HoneyData() : GoodData(GoodTypes::Honey) {}
  int GetMaxLevel() const override { return _honeyMaxLevel; }

  HoneyTypes HoneyType() const { return honeyTypes; }
  void SetHoneyType(HoneyTypes value) { honeyTypes = value; }

  HoneyTypes honeyTypes = HoneyTypes::Honey;
};

}  // namespace farm
