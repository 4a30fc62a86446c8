/*
 * Takes a good out of the source storage, brings it to the start of a path, moves it along and
 * hands it to the target storage. The steps are chained by tween completions, and the slot number
 * chosen at the start travels with the good through each of them. A transfer asked for while one
 * is moving is dropped, not queued.
 */
#include "game/lines/honey/HoneyJamTransferManager.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void HoneyJamTransferManager::TransferJam() {
  MachineGoodsStorage* from = storage.Get();
  if (isMoving || !from || paths.empty()) return;
  // Read before the good is taken out, since the removal can change which space is the first
  // filled one.
  const int fromSlot = from->GetFirstFilledSpace();
  GoodVisualizer* good = from->RetreiveFirstGoodFromStorage();
  if (!good) return;
  MinigameSoundPlayer::Play("ConveyorBelt");
  engine::PathAnimation* path = paths[pathIndex].Get();
  // Kept apart because pathIndex moves on now, long before the good arrives. With three paths the
  // slots run 0, 1, 2, 0.
  const int targetIndex = pathIndex;
  pathIndex = (pathIndex + 1) % static_cast<int>(paths.size());
  OnGoodTranferStartHandler.Invoke();
  // A good from slot 0 goes straight onto the path; others fly to its first waypoint first.
  // Without a usable path, FollowPath delivers the good at once.
  if (fromSlot == 0 || !path || path->waypoints.empty()) {
    FollowPath(good, path, targetIndex);
    return;
  }
  FlyToPositionAnimation(good, path->waypoints.front(), path, targetIndex,
                         [this](GoodVisualizer* g, engine::PathAnimation* p, int slot) { FollowPath(g, p, slot); });
}

void HoneyJamTransferManager::FlyToPositionAnimation(GoodVisualizer* good, engine::Vector3 point,
                                                     engine::PathAnimation* path, int targetIndex, Arrived completion) {
  if (!good) return;
  isMoving = true;
  engine::Ref<HoneyJamTransferManager> self(this);
  engine::Ref<GoodVisualizer> view(good);
  engine::Ref<engine::PathAnimation> along(path);
  MachineGoodsStorage::FlyGood(good->GetTransform(), point, yOffsetMidPointStorageEnteringCurve,
                               moveToStorageMovementDuration, [self, view, along, targetIndex, completion] {
                                 // Manager and good are tested when the flight ends, as either may
                                 // be gone by then.
                                 if (self && view && completion) completion(view.Get(), along.Get(), targetIndex);
                               });
}

void HoneyJamTransferManager::FollowPath(GoodVisualizer* good, engine::PathAnimation* path, int targetIndex) {
  if (!good) return;
  isMoving = true;
  engine::Transform* t = good->GetTransform();
  t->SetParent(nullptr, true);
  if (!path || path->waypoints.empty()) {
    Arrive(good, targetIndex);
    return;
  }
  engine::Ref<HoneyJamTransferManager> self(this);
  engine::Ref<GoodVisualizer> view(good);
  engine::Tweens::Path(t, path->waypoints, path->duration, path->pathType, path->pathMode, path->pathResolution)
      .SetEase(path->easeType)
      .SetEase(path->easeCurve)
      .OnComplete([self, view, targetIndex] {
        if (self && view) self->Arrive(view.Get(), targetIndex);
      });
}

void HoneyJamTransferManager::Arrive(GoodVisualizer* good, int targetIndex) {
  // Cleared before the finish event, so a handler bound to it can start the next transfer.
  isMoving = false;
  if (BeeExportStorage* target = targetStorage.Get()) {
    // The slot must be set first, because the call that adds the good does not name one.
    target->SetStorageIndex(targetIndex);
    target->AddAndMoveGoodToStorage(good);
  }
  OnGoodTranferFinishHandler.Invoke();
}

}  // namespace farm
