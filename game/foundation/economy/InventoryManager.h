#pragma once
#include <memory>
#include <vector>

#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/InventoryData.h"

namespace farm {

// The goods the child has made: the saved inventory, at most five of each kind, and the goods
// made since the last minigame started, which the farm yard shows arriving.
class InventoryManager {
 public:
  using GoodList = std::vector<std::shared_ptr<GoodData>>;

  static constexpr int MaxGoodsOfType = 5;

  static std::shared_ptr<Storage::InventoryData> Inventory() { return GetInventory(); }
  // Loads "inventory.binary" on first use.
  static std::shared_ptr<Storage::InventoryData> GetInventory();
  // Stored while fewer than five of its kind are; always added to the new goods. Not written.
  static void AddGoodToInventory(std::shared_ptr<GoodData> good);
  // Logs "FAIL" when it is not there. Not written.
  static void RemoveGoodFromInventory(const std::shared_ptr<GoodData>& good);
  // Writes the inventory when it was loaded; else nothing.
  static void SaveInventory();

  // Shared: a caller that keeps the list sees it emptied by CleanNewGoods.
  static std::shared_ptr<GoodList> NewGoods();
  static void SetNewGoods(std::shared_ptr<GoodList> goods);
  // Empties the current list, then starts a new one.
  static void CleanNewGoods();

  // Six empty containers, saved.
  static void ResetData();
};

}  // namespace farm
