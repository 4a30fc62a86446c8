/*
 * Keeps the run's inventory and its list of new goods together in one world service. The inventory
 * is fetched from storage on first need and then held here, so adding and removing change that
 * record in memory, and it reaches the file only through SaveInventory, which ResetData calls
 * itself.
 */
#include "game/foundation/economy/InventoryManager.h"

#include "engine/loop/World.h"
#include "game/foundation/economy/InventoryStorage.h"

namespace farm {

namespace {

struct InventoryState : engine::WorldService {
  std::shared_ptr<Storage::InventoryData> inventory;
  std::shared_ptr<InventoryManager::GoodList> newGoods = std::make_shared<InventoryManager::GoodList>();
};

InventoryState& State() { return engine::World::Current().Service<InventoryState>(); }

}  // namespace

std::shared_ptr<Storage::InventoryData> InventoryManager::GetInventory() {
  auto& state = State();
  if (!state.inventory) state.inventory = InventoryStorage::GetInventory();
  return state.inventory;
}

void InventoryManager::AddGoodToInventory(std::shared_ptr<GoodData> good) {
  if (!good) return;
  auto inventory = GetInventory();
  // With four of the kind stored, a fifth goes in; with five, the next stays out but still joins
  // the new goods below.
  if (inventory->GetGoodsOfType(good->goodType).size() < static_cast<std::size_t>(MaxGoodsOfType)) {
    // Passed as a copy, because the pointer is needed again for the new goods.
    inventory->AddGood(good);
  }
  NewGoods()->push_back(std::move(good));
}

void InventoryManager::RemoveGoodFromInventory(const std::shared_ptr<GoodData>& good) {
  GetInventory()->RemoveGood(good);
}

void InventoryManager::SaveInventory() {
  auto& state = State();
  if (state.inventory) InventoryStorage::StoreInventory(state.inventory);
}

std::shared_ptr<InventoryManager::GoodList> InventoryManager::NewGoods() {
  auto& state = State();
  if (!state.newGoods) state.newGoods = std::make_shared<GoodList>();
  return state.newGoods;
}

void InventoryManager::SetNewGoods(std::shared_ptr<GoodList> goods) { State().newGoods = std::move(goods); }

void InventoryManager::CleanNewGoods() {
  auto& state = State();
  if (state.newGoods) state.newGoods->clear();
  // Holders of the old list keep it, now empty, and do not see goods added later.
  state.newGoods = std::make_shared<GoodList>();
}

void InventoryManager::ResetData() {
  GetInventory()->Reset();
  SaveInventory();
}

}  // namespace farm
