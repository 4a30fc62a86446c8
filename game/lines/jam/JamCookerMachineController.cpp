/*
 * Delays the cooked good by two seconds after the input completes. Inputs completing at 0 s and
 * 1.5 s give one good, at 2 s.
 */
#include "game/lines/jam/JamCookerMachineController.h"

namespace farm {

void JamCookerMachineController::Start() {
  if (goodsMachine) goodsMachine->OverrideInputCreatedGoods(true);
}

void JamCookerMachineController::OnInputComplete(int controllerId) {
  MachineController::OnInputComplete(controllerId);
  if (spawnPending_) return;
  spawnPending_ = true;
  Helper::Invoke(this, [this] { SpawnJam(); }, kJarLeavesAfter);
}

void JamCookerMachineController::SpawnJam() {
  // Cleared before the good is made, so the next completion can schedule another.
  spawnPending_ = false;
  if (goodsMachine) goodsMachine->CreateGood();
}

}  // namespace farm
