#pragma once
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// A storage whose points go to the goods: a good stays where it is and counts as stored at once.
class DynamicMachineGoodsStorage : public MachineGoodsStorage {
  ENGINE_TYPE(DynamicMachineGoodsStorage, MachineGoodsStorage)

 public:
  void AddAndMoveGoodToStorage(GoodVisualizer* view) override;
};

}  // namespace farm
