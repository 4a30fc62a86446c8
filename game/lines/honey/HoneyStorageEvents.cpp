/*
 * Relays a storage's add and retrieve events to scene-bound handlers; without a storage nothing is
 * subscribed.
 */
#include "game/lines/honey/HoneyStorageEvents.h"

namespace farm {

void HoneyStorageEvents::Awake() {
  if (!storage) storage = GetComponent<MachineGoodsStorage>();
  MachineGoodsStorage* watched = storage.Get();
  if (!watched) return;
  Listen(watched->OnGoodWasAdded, [this](std::shared_ptr<GoodData>) { goodAddedHandler.Invoke(); });
  Listen(watched->OnGoodWasRetreived, [this](std::shared_ptr<GoodData>) {
    goodRetreivedHandler.Invoke();
    // Checked after the retrieve handler has run, so that handler may still refill the storage.
    if (storage && !storage->HasGoodsInStorage()) storageEmptiedHandler.Invoke();
  });
}

}  // namespace farm
