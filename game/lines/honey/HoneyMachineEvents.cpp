/*
 * Subscribes to four machine events and raises a scene event for each, passing on the progress
 * value and dropping the other arguments.
 */
#include "game/lines/honey/HoneyMachineEvents.h"

namespace farm {

void HoneyMachineEvents::Awake() {
  if (!goodsMachine) goodsMachine = GetComponent<GoodsMachine>();
  GoodsMachine* machine = goodsMachine.Get();
  // With no machine set or found on this object, nothing is subscribed and the handlers stay
  // silent.
  if (!machine) return;
  Listen(machine->OnMachineProgress, [this](int, float progress, MachineStates) { progressHandler.Invoke(progress); });
  Listen(machine->OnAddingGoodsIntoMachine, [this](std::shared_ptr<GoodData>, int) { goodAddedHandler.Invoke(); });
  Listen(machine->OnInputComplete, [this](int) { inputCompleteHandler.Invoke(); });
  Listen(machine->OnGoodDone, [this](GoodVisualizer*) { goodDoneHandler.Invoke(); });
}

}  // namespace farm
