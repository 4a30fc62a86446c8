/*
 * Each MoveStorage call moves at most one good, stopping early if the source or its good is
 * missing.
 */
#include "game/farm/critters/BeeMoveStorage.h"

namespace farm {

void BeeMoveStorage::MoveStorage() {
  MachineGoodsStorage* from = fromStorage.Get();
  if (!from) return;
  GoodVisualizer* good = from->RetreiveFirstGoodFromStorage();
  if (!good) return;
  if (MachineGoodsStorage* to = toStorage.Get()) to->AddAndMoveGoodToStorage(good);
}

}  // namespace farm
