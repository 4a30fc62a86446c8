#pragma once
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// A storage that takes a good at once, with no flight, into a slot chosen beforehand.
class BeeExportStorage : public MachineGoodsStorage {
  ENGINE_TYPE(BeeExportStorage, MachineGoodsStorage)

 public:
  static void Reflect(engine::Fields<BeeExportStorage>& f) {
    f.Add("targeStorageIndex", &BeeExportStorage::targeStorageIndex)
        .Method("SetStorageIndex", &BeeExportStorage::SetStorageIndex);
  }

  int targeStorageIndex = -1;

  void SetStorageIndex(int targetIndex) { targeStorageIndex = targetIndex; }
  void AddAndMoveGoodToStorage(GoodVisualizer* view) override;

 private:
  int ChosenSlot() const;
};

}  // namespace farm
