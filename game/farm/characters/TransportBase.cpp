/*
 * Turns storage events into trip requests, which a derived carrier answers by overriding
 * RequestMovingGoods. With autoMoveGoods set, a good added to the source or taken from the target
 * asks for a trip; without it, a tap on the source does.
 */
#include "game/farm/characters/TransportBase.h"

namespace farm {

void TransportBase::SetupEventHandlers() {
  if (fromStorage) {
    Listen(fromStorage->OnGoodWasAdded, [this](std::shared_ptr<GoodData> data) { OnGoodWasAddedToExport(data); });
    Listen(fromStorage->OnStorageWasTapped, [this] { OnExportStorageWasTapped(); });
  }
  if (toStorage) {
    Listen(toStorage->OnGoodWasRetreived,
           [this](std::shared_ptr<GoodData> data) { OnGoodWasRetreivedFromImport(data); });
  }
}

bool TransportBase::CanMoveGoods() const {
  return fromStorage && toStorage && fromStorage->HasGoodsInStorage() && toStorage->HasRoomInStorage();
}

void TransportBase::OnGoodWasAddedToExport(std::shared_ptr<GoodData>) {
  if (autoMoveGoods && CanMoveGoods()) RequestMovingGoods();
}

void TransportBase::OnExportStorageWasTapped() {
  if (!autoMoveGoods && CanMoveGoods()) RequestMovingGoods();
}

// A full target blocks trips even while goods wait in the source, so the room freed here has to
// prompt a new check.
void TransportBase::OnGoodWasRetreivedFromImport(std::shared_ptr<GoodData>) {
  if (autoMoveGoods && CanMoveGoods()) RequestMovingGoods();
}

}  // namespace farm
