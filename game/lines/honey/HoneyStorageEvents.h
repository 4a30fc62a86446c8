#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Hands a storage's events on to the calls the honey scene binds to them.
class HoneyStorageEvents : public engine::Component {
  ENGINE_TYPE(HoneyStorageEvents, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyStorageEvents>& f) {
    f.Add("storage", &HoneyStorageEvents::storage)
        .Add("goodAddedHandler", &HoneyStorageEvents::goodAddedHandler)
        .Add("goodRetreivedHandler", &HoneyStorageEvents::goodRetreivedHandler)
        .Add("storageEmptiedHandler", &HoneyStorageEvents::storageEmptiedHandler);
  }

  engine::Ref<MachineGoodsStorage> storage;  // none: the storage on this object
  engine::UIEvent<> goodAddedHandler;
  engine::UIEvent<> goodRetreivedHandler;
  engine::UIEvent<> storageEmptiedHandler;

  void Awake() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
