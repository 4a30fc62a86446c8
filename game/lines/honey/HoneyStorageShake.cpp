/*
 * Starts or stops the inherited shake whenever a good enters or leaves the storage on this object.
 */
#include "game/lines/honey/HoneyStorageShake.h"

#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

void HoneyStorageShake::Awake() {
  auto* storage = GetComponent<MachineGoodsStorage>();
  if (!storage) return;
  Listen(storage->OnGoodWasAdded, [this](std::shared_ptr<GoodData>) { OnStorageChanged(); });
  Listen(storage->OnGoodWasRetreived, [this](std::shared_ptr<GoodData>) { OnStorageChanged(); });
}

void HoneyStorageShake::OnStorageChanged() {
  // The child count decides, not which event fired, so both events share this handler.
  if (GetTransform()->ChildCount() > 0) {
    Play();
  } else {
    Stop();
  }
}

}  // namespace farm
