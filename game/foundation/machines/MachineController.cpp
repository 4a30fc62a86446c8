/*
 * Routes a machine's events to virtual hooks, so a derived line overrides just the ones it needs.
 */
#include "game/foundation/machines/MachineController.h"

namespace farm {

void MachineController::SetupEventHandlers() {
  goodsMachine = engine::Ref<GoodsMachine>(GetComponent<GoodsMachine>());
  GoodsMachine* machine = goodsMachine.Get();
  // Without a machine nothing is subscribed, and the hooks stay silent instead of failing.
  if (!machine) return;
  Listen(machine->OnMakingMachineVisible, [this] { OnActivatingMachine(); });
  Listen(machine->OnMachinePoppedUp, [this] { OnMachinePoppedUp(); });
  Listen(machine->OnMachineProgress, [this](int id, float p, MachineStates s) { OnMachineProgress(id, p, s); });
  Listen(machine->OnInputComplete, [this](int id) { OnInputComplete(id); });
  Listen(machine->OnGoodDone, [this](GoodVisualizer* view) { OnGoodDone(view); });
}

}  // namespace farm
