#pragma once
#include <memory>
#include <vector>

#include "game/foundation/economy/GoodData.h"

namespace farm {

// A stored list of goods.
class GoodDataContainer {
 public:
  void AddGood(std::shared_ptr<GoodData> good);
  // Logs "FAIL" and keeps the list as it is when the record is not in it.
  void RemoveGood(const std::shared_ptr<GoodData>& good);
  // The list itself, not a copy.
  std::vector<std::shared_ptr<GoodData>>& GetGoods() { return goods; }
  const std::vector<std::shared_ptr<GoodData>>& GetGoods() const { return goods; }

  std::vector<std::shared_ptr<GoodData>> goods;
};

}  // namespace farm
