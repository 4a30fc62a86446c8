/*
 * Claims the first free slot and moves its storage point to the good, then finishes storing
 * without a flight; without a usable point the good is detached and handed to OnScaleTrashItem.
 */
#include "game/foundation/machines/DynamicMachineGoodsStorage.h"

namespace farm {

void DynamicMachineGoodsStorage::AddAndMoveGoodToStorage(GoodVisualizer* view) {
  if (!view) return;
  const int index = HasRoomInStorage() ? GetFirstFreeSpace() : -1;
  if (index >= 0 && storagePoints[index]) {
    goodsInStorage[index] = engine::Ref<GoodVisualizer>(view);
    ++goodsCounter;
    storagePoints[index]->SetPosition(view->GetTransform()->Position());
    AddToStorageWhenDone(view);
    return;
  }
  view->GetTransform()->SetParent(nullptr, true);
  OnScaleTrashItem(view);
}

}  // namespace farm
