#pragma once
#include "game/foundation/economy/GoodTypes.h"

namespace farm {

// The stored record of one good. Each product line derives its own record with its fields; the
// records outlive their views (inventory, storages, customers), so they are shared, not owned.
class GoodData {
 public:
  GoodData() = default;
  explicit GoodData(GoodTypes type) : goodType(type) {}
  virtual ~GoodData() = default;

  // The highest processing level of the line; the bare record belongs to no line.
  virtual int GetMaxLevel() const { return 0; }

  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  GoodTypes GoodType() const { return goodType; }
  void SetGoodType(GoodTypes value) { goodType = value; }

  // 0 = raw; each machine step adds 1.
  int level = 0;
  GoodTypes goodType = GoodTypes::Bread;
};

}  // namespace farm
