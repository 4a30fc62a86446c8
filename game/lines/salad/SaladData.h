#pragma once
#include "game/foundation/economy/GoodData.h"
#include "game/lines/salad/SaladTypes.h"

namespace farm {

// A salad good; a finished salad keeps the vegetables of its two bowls. The class name and its
// field names are part of the save files.
class SaladData : public GoodData {
 public:
  static constexpr int _saladMaxLevel = 3;

  SaladData() : GoodData(GoodTypes::Salad) {}
  int GetMaxLevel() const override { return _saladMaxLevel; }

  SaladTypes SaladType() const { return saladType; }
  void SetSaladType(SaladTypes value) { saladType = value; }
  SaladTypes MixType() const { return mixType; }
  void SetMixType(SaladTypes value) { mixType = value; }

  SaladTypes saladType = SaladTypes::Cucumber;
  SaladTypes mixType = SaladTypes::Cucumber;
};

}  // namespace farm
