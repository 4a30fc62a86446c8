#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// The line's logic beside a machine: its hooks follow the machine's events. Lines derive it.
class MachineController : public engine::Component {
  ENGINE_TYPE(MachineController, engine::Component)

 public:
  engine::Ref<GoodsMachine> goodsMachine;

  // Subclasses that override it run this first.
  void Awake() override { SetupEventHandlers(); }
  bool IsBehaviour() const override { return false; }

  void SetupEventHandlers();
  virtual void OnActivatingMachine() {}
  virtual void OnMachinePoppedUp() {}
  virtual void OnMachineProgress(int /*controllerId*/, float /*progress*/, MachineStates /*machineState*/) {}
  virtual void OnInputComplete(int /*controllerId*/) {}
  // `goodVisualizer` is null when the machine had no good to show.
  virtual void OnGoodDone(GoodVisualizer* /*goodVisualizer*/) {}

 protected:
  MachineController() = default;
};

}  // namespace farm
