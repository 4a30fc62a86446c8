#pragma once
#include <memory>

#include "game/foundation/economy/InventoryData.h"

namespace farm {

// The save file "inventory.binary" and its record, loaded on first use and kept for the run.
class InventoryStorage {
 public:
  static constexpr const char* _inventoryFileName = "inventory";
  static constexpr const char* _inventoryFileExt = ".binary";
  static constexpr const char* FileName = "inventory.binary";

  // The loaded record; else the file's; else a new default record, which is not written.
  static std::shared_ptr<Storage::InventoryData> GetInventory();
  // Keeps the record as the loaded one and writes it; false (and logged) when the write failed.
  static bool StoreInventory(std::shared_ptr<Storage::InventoryData> record);
  static bool StoreInventoryToFile(const Storage::InventoryData& record);
  static std::shared_ptr<Storage::InventoryData> LoadInventoryFromPath();
  static bool IsLoaded();
  // Forgets the loaded record.
  static void CleanUp();
};

}  // namespace farm
