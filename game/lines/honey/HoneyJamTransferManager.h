/*
 * Declares a conveyor between two storages that carries one good at a time. TransferJam is the
 * entry point: it picks the path and the slot, then control passes through FlyToPositionAnimation
 * when the good must first reach the path, through FollowPath, and ends in Arrive. The start and
 * finish events bracket that trip for whatever the scene binds to them.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathAnimation.h"
#include "engine/ui/UIEvent.h"
#include "game/farm/critters/BeeExportStorage.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Sends the goods of one storage, one at a time, along the scene's paths in turn; the good of
// path n lands in slot n of the target storage.
class HoneyJamTransferManager : public engine::Component {
  ENGINE_TYPE(HoneyJamTransferManager, engine::Component)

 public:
  using Arrived = std::function<void(GoodVisualizer*, engine::PathAnimation*, int)>;

  static void Reflect(engine::Fields<HoneyJamTransferManager>& f) {
    f.Add("storage", &HoneyJamTransferManager::storage)
        .Add("targetStorage", &HoneyJamTransferManager::targetStorage)
        .Add("paths", &HoneyJamTransferManager::paths)
        .Add("OnGoodTranferStartHandler", &HoneyJamTransferManager::OnGoodTranferStartHandler)
        .Add("OnGoodTranferFinishHandler", &HoneyJamTransferManager::OnGoodTranferFinishHandler)
        .Add("yOffsetMidPointStorageEnteringCurve", &HoneyJamTransferManager::yOffsetMidPointStorageEnteringCurve)
        .Add("moveToStorageMovementDuration", &HoneyJamTransferManager::moveToStorageMovementDuration)
        .Method("TransferJam", &HoneyJamTransferManager::TransferJam);
  }

  engine::Ref<MachineGoodsStorage> storage;
  engine::Ref<BeeExportStorage> targetStorage;
  // The order matters, as an entry's index is also its target slot. An empty entry still takes its
  // turn, and its good is delivered without a ride.
  std::vector<engine::Ref<engine::PathAnimation>> paths;
  engine::UIEvent<> OnGoodTranferStartHandler;
  engine::UIEvent<> OnGoodTranferFinishHandler;
  float yOffsetMidPointStorageEnteringCurve = 2.5f;
  // Covers only the flight to the first waypoint; the ride along the path uses the path's own
  // duration.
  float moveToStorageMovementDuration = 0.5f;
  // The path for the next good; it does not advance when the storage had nothing to give.
  int pathIndex = 0;
  bool isMoving = false;

  void TransferJam();
  void FollowPath(GoodVisualizer* good, engine::PathAnimation* path, int targetIndex);
  // The completion is handed the good, the path and the slot unchanged, and is not called if the
  // good is gone.
  void FlyToPositionAnimation(GoodVisualizer* good, engine::Vector3 point, engine::PathAnimation* path, int targetIndex,
                              Arrived completion);
  bool IsBehaviour() const override { return false; }

 private:
  void Arrive(GoodVisualizer* good, int targetIndex);
};

}  // namespace farm
