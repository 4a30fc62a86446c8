#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Watches a source and a target storage and asks for a trip whenever goods could be carried.
class TransportBase : public engine::Component {
  ENGINE_TYPE(TransportBase, engine::Component)

 public:
  static void Reflect(engine::Fields<TransportBase>& f) {
    f.Add("fromStorage", &TransportBase::fromStorage)
        .Add("toStorage", &TransportBase::toStorage)
        .Add("autoMoveGoods", &TransportBase::autoMoveGoods)
        .Method("RequestMovingGoods", &TransportBase::RequestMovingGoods);
  }

  engine::Ref<MachineGoodsStorage> fromStorage;
  engine::Ref<MachineGoodsStorage> toStorage;
  // Otherwise a tap on the source storage starts the trips.
  bool autoMoveGoods = false;

  void Start() override { SetupEventHandlers(); }
  virtual void RequestMovingGoods() {}

  void SetupEventHandlers();
  // The source holds a good and the target has room.
  bool CanMoveGoods() const;

  void OnGoodWasAddedToExport(std::shared_ptr<GoodData> data);
  void OnExportStorageWasTapped();
  void OnGoodWasRetreivedFromImport(std::shared_ptr<GoodData> data);
};

}  // namespace farm
