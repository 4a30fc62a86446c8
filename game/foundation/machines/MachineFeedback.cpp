/*
 * Routes a machine's events to virtual hooks for visuals and sounds, including the two about goods
 * on their way in, which MachineController does not pass on.
 */
#include "game/foundation/machines/MachineFeedback.h"

namespace farm {

void MachineFeedback::SetupEventHandlers() {
  goodsMachine = engine::Ref<GoodsMachine>(GetComponent<GoodsMachine>());
  GoodsMachine* machine = goodsMachine.Get();
  // Without a machine nothing is subscribed, so none of its events reach the hooks.
  if (!machine) return;
  Listen(machine->OnMakingMachineVisible, [this] { OnActivatingMachine(); });
  Listen(machine->OnMachinePoppedUp, [this] { OnMachinePoppedUp(); });
  Listen(machine->OnAddingGoodsIntoMachine, [this](std::shared_ptr<GoodData> g, int n) { OnAddingGoodsIntoMachine(g, n); });
  Listen(machine->OnMachineProgress, [this](int id, float p, MachineStates s) { OnMachineProgress(id, p, s); });
  Listen(machine->OnInputComplete, [this](int id) { OnInputComplete(id); });
  Listen(machine->OnGoodDone, [this](GoodVisualizer* view) { OnGoodDone(view); });
  // Names the storage as well as the good, so a hook can tell where the good came from.
  Listen(machine->OnGoodLeftStorageGoingToMachine,
         [this](MachineGoodsStorage* s, GoodVisualizer* view) { OnGoodLeftStorageGoingToMachine(s, view); });
}

}  // namespace farm
