/*
 * Forwards a machine's events without most of their arguments and turns its progress into counted
 * steps.
 */
#include "game/foundation/machines/MachineProgressCall.h"

#include <algorithm>

namespace farm {

void MachineProgressCall::Awake() {
  GoodsMachine* machine = goodsMachine.Get();
  if (!machine) return;
  Listen(machine->OnMachineProgress, [this](int, float progress, MachineStates) { OnProgress(progress); });
  Listen(machine->OnAddingGoodsIntoMachine, [this](std::shared_ptr<GoodData>, int) { OnAddGoodToMachineHandler.Raise(); });
  Listen(machine->OnGoodDone, [this](GoodVisualizer*) { OnGoodDoneHandler.Raise(); });
  Listen(machine->OnMachinePoppedUp, [this] { OnMachinePoppedUpHandler.Raise(); });
}

void MachineProgressCall::Reset() {
  // Goes back only once the steps are used up; a call halfway leaves lastStep as it is.
  if (lastStep >= static_cast<int>(steps.size())) lastStep = 0;
}

void MachineProgressCall::OnProgress(float progress) {
  OnRotateProgressHandler.Raise(progress);
  for (int i = std::max(lastStep, 0); i < static_cast<int>(steps.size()); ++i) {
    // Strict, so progress equal to a threshold does not pass it yet.
    if (steps[i] < progress) {
      ++lastStep;
      OnStepHandler.Raise(static_cast<float>(lastStep) / static_cast<float>(steps.size()));
      // One step per report at most: progress that jumps over two thresholds needs a second report
      // for the other.
      return;
    }
  }
}

}  // namespace farm
