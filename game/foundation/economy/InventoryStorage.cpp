/*
 * Binds the generic record storage to the inventory type and its one file name, so each call here
 * only forwards. StoreInventory replaces the record kept for the run, while StoreInventoryToFile
 * and LoadInventoryFromPath leave it as it is.
 */
#include "game/foundation/economy/InventoryStorage.h"

#include "game/foundation/economy/RecordStorage.h"

namespace farm {

using Records = RecordStorage<Storage::InventoryData>;

std::shared_ptr<Storage::InventoryData> InventoryStorage::GetInventory() { return Records::Get(FileName); }
bool InventoryStorage::StoreInventory(std::shared_ptr<Storage::InventoryData> record) {
  return Records::Store(std::move(record), FileName);
}
bool InventoryStorage::StoreInventoryToFile(const Storage::InventoryData& record) {
  return Records::StoreToFile(record, FileName);
}
std::shared_ptr<Storage::InventoryData> InventoryStorage::LoadInventoryFromPath() {
  return Records::LoadFromFile(FileName);
}
bool InventoryStorage::IsLoaded() { return Records::IsLoaded(); }
void InventoryStorage::CleanUp() { Records::CleanUp(); }

}  // namespace farm
