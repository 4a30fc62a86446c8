#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// The visuals and sounds beside a machine: its hooks follow the machine's events. Lines derive it.
class MachineFeedback : public engine::Component {
  ENGINE_TYPE(MachineFeedback, engine::Component)

 public:
  engine::Ref<GoodsMachine> goodsMachine;

  void Awake() final { SetupEventHandlers(); }
  bool IsBehaviour() const override { return false; }

  void SetupEventHandlers();
  virtual void OnActivatingMachine() {}
  virtual void OnMachinePoppedUp() {}
  virtual void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> /*good*/, int /*itemsAddedToMachine*/) {}
  virtual void OnMachineProgress(int /*inputControllerId*/, float /*percentageDone*/, MachineStates /*machineState*/) {}
  virtual void OnInputComplete(int /*inputControllerId*/) {}
  // `goodVisualizer` is null when the machine had no good to show.
  virtual void OnGoodDone(GoodVisualizer* /*goodVisualizer*/) {}
  virtual void OnGoodLeftStorageGoingToMachine(MachineGoodsStorage* /*storage*/, GoodVisualizer* /*goodVisualizer*/) {}

 protected:
  MachineFeedback() = default;
};

}  // namespace farm
