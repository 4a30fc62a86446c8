/*
 * Shakes the scale of a random good in the storage found on its own object, leaving alone a good
 * that is already being tweened. The storage is looked up in Start, and nothing plays without it.
 */
#include "game/foundation/hints/StorageHintManager.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GoodVisualizer.h"

namespace farm {

void StorageHintManager::Start() {
  HintBaseObject::Start();
  machineGoodsStorage = engine::Ref<MachineGoodsStorage>(GetComponent<MachineGoodsStorage>());
}

void StorageHintManager::PlayHintAnimation() {
  MachineGoodsStorage* storage = machineGoodsStorage.Get();
  if (!storage) return;
  const int held = storage->GetAmountOfGoodsInStorage();
  // With three goods held, pick is 0, 1 or 2: 0 skips this showing, 1 shakes slot 0 and 2 shakes
  // slot 1.
  const int pick = engine::World::Current().GetRandom().Range(0, held);
  if (pick == 0) return;
  const auto& slots = storage->GetGoodsInStorage();
  const size_t slot = static_cast<size_t>(pick - 1);
  if (slot >= slots.size()) return;
  GoodVisualizer* good = slots[slot].Get();
  if (!good || engine::Tweens::IsTweening(good->GetTransform())) return;
  animationTween = engine::Tweens::ShakeScale(good->GetTransform(), kDuration, shakePower, kVibrato, kRandomness);
}

}  // namespace farm
