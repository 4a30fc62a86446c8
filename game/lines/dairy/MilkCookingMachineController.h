#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/MachineController.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

class MilkCookingMachineFeedback;

// The cooking pot: gathers up to four buckets and releases one new portion of milk per completed
// input while the flavouring machine is free.
class MilkCookingMachineController : public MachineController {
  ENGINE_TYPE(MilkCookingMachineController, MachineController)

 public:
  static void Reflect(engine::Fields<MilkCookingMachineController>& f) {
    f.Add("importStorage", &MilkCookingMachineController::importStorage)
        .Add("nextMachine", &MilkCookingMachineController::nextMachine);
  }

  static constexpr int _maxGoodsInMachine = 4;

  engine::Ref<MachineGoodsStorage> importStorage;
  engine::Ref<GoodsMachine> nextMachine;
  engine::Ref<MilkCookingMachineFeedback> machineFeedback;

  void Awake() override;
  void Start() override;
  void OnMachinePoppedUp() override;
  void OnInputComplete(int controllerId) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override { MachineController::OnGoodDone(goodVisualizer); }
  void OnGoodWasAddedToStorage(std::shared_ptr<GoodData> data);
  void OnNextMachineCreatedGoods(GoodVisualizer* goodVisualizer);
  bool CanProcessGoods() const;

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
