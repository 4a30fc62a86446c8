#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/hints/HintBaseObject.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Makes one of the goods waiting in a storage throb. The last good of the row is never picked,
// so a storage holding a single good stays still.
class StorageHintManager : public HintBaseObject {
  ENGINE_TYPE(StorageHintManager, HintBaseObject)

 public:
  static constexpr float kDuration = 0.5f;
  static constexpr int kVibrato = 5;
  static constexpr float kRandomness = 90.0f;

  static void Reflect(engine::Fields<StorageHintManager>& f) { f.Add("shakePower", &StorageHintManager::shakePower); }

  engine::Vector3 shakePower;
  engine::Tween animationTween;
  engine::Ref<MachineGoodsStorage> machineGoodsStorage;

  void Start() override;
  void Cancel() override { TryToCancelTween(animationTween); }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override { TryToKillTween(animationTween); }
};

}  // namespace farm
