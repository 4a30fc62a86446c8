/*
 * Puts a good straight into a slot and reports it, or sends it to the trash animation when there
 * is no room and shouldDestroyIfNoStorage is set. The slot comes from targeStorageIndex, which has
 * to be set before the good arrives and is used up by it.
 */
#include "game/farm/critters/BeeExportStorage.h"

#include "engine/render/Camera.h"

namespace farm {

int BeeExportStorage::ChosenSlot() const {
  const int chosen = targeStorageIndex;
  // A taken slot would lose the good already in it; the first free one serves instead.
  if (chosen >= 0 && chosen < GetStoragetPointCount() && chosen < static_cast<int>(goodsInStorage.size()) &&
      !goodsInStorage[chosen] && storagePoints[chosen]) {
    return chosen;
  }
  return GetFirstFreeSpace();
}

void BeeExportStorage::AddAndMoveGoodToStorage(GoodVisualizer* view) {
  if (!view) return;
  if (HasRoomInStorage()) {
    const int slot = ChosenSlot();
    // The choice holds for one good; left in place, it would steer the next one as well.
    targeStorageIndex = -1;
    if (slot >= 0 && storagePoints[slot]) {
      engine::Transform* point = storagePoints[slot].Get();
      goodsInStorage[slot] = engine::Ref<GoodVisualizer>(view);
      ++goodsCounter;
      engine::Transform* t = view->GetTransform();
      t->SetParent(point, true);
      t->SetPosition(point->Position());
      t->SetRotation(point->Rotation());
      // Raised after the slot and counter are updated, so that a listener asking the storage sees
      // the new good.
      OnGoodWasAdded.Raise(view->Data());
      return;
    }
  }
  targeStorageIndex = -1;
  if (!shouldDestroyIfNoStorage || storagePoints.empty() || !storagePoints.back()) return;
  const engine::Vector3 last = storagePoints.back()->Position();
  engine::Vector3 towardCamera;
  if (engine::Camera* camera = engine::Camera::Main()) towardCamera = (camera->GetTransform()->Position() - last).Normalized();
  view->GetTransform()->SetParent(nullptr, true);
  // The offset has length 1: with the last point at the origin and the camera at (0, 0, -10), the
  // good is shown at (0, 0, -1), in front of the storage.
  view->GetTransform()->SetPosition(last + towardCamera);
  OnScaleTrashItem(view);
}

}  // namespace farm
