#pragma once
#include <memory>
#include <vector>

#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodDataContainer.h"

namespace farm::Storage {

// The saved inventory: one container per kind of good, at the index of its GoodTypes value.
class InventoryData {
 public:
  static constexpr const char* ClassName = "Storage.InventoryData";
  static constexpr const char* ContainerClass = "GoodDataContainer";

  // Six empty containers.
  InventoryData();

  // Appends empty containers until there is one per kind; those already there stay.
  void InitializeGoodContainers();
  // Into the container of the good's kind; a good of no known kind is refused with a log line.
  void AddGood(std::shared_ptr<GoodData> good);
  // Logs "FAIL" when the good is not there.
  void RemoveGood(const std::shared_ptr<GoodData>& good);
  // The container's list itself; an empty list for a kind outside the known ones.
  std::vector<std::shared_ptr<GoodData>>& GetGoodsOfType(GoodTypes type);
  // Six empty containers again.
  void Reset();

  engine::NrbfRecord ToRecord() const;
  // Completes a file with fewer containers than kinds, so every kind has its container.
  static engine::NrbfResult<std::shared_ptr<InventoryData>> FromRecord(const engine::NrbfRecord& record);

  std::vector<GoodDataContainer> listOfAllGoods;

 private:
  GoodDataContainer* ContainerOf(GoodTypes type);
  std::vector<std::shared_ptr<GoodData>> noGoods_;
};

}  // namespace farm::Storage
