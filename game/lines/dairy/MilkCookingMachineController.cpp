/*
 * Loads goods from the import storage into the pot and releases them one by one, with the count
 * kept by the feedback component deciding both. An added good starts a load unless the pot is full
 * or already filling, and a completed input creates a good if the next machine is free. When that
 * next machine finishes a good, the pot goes back to Filled if it still holds anything.
 */
#include "game/lines/dairy/MilkCookingMachineController.h"

#include "game/lines/dairy/MilkCookingMachineFeedback.h"

namespace farm {

void MilkCookingMachineController::Awake() {
  MachineController::Awake();
  machineFeedback = engine::Ref<MilkCookingMachineFeedback>(GetComponent<MilkCookingMachineFeedback>());
}

void MilkCookingMachineController::Start() {
  if (importStorage) {
    Listen(importStorage->OnGoodWasAdded, [this](std::shared_ptr<GoodData> data) { OnGoodWasAddedToStorage(data); });
  }
  if (nextMachine) Listen(nextMachine->OnGoodDone, [this](GoodVisualizer* view) { OnNextMachineCreatedGoods(view); });
  // Goods leave the pot through the CreateGood call in OnInputComplete, which is skipped while the
  // next machine is occupied.
  if (goodsMachine) goodsMachine->OverrideInputCreatedGoods(true);
}

void MilkCookingMachineController::OnMachinePoppedUp() {
  MachineController::OnMachinePoppedUp();
  if (goodsMachine) goodsMachine->UpdateMachineState(MachineStates::Filled);
}

void MilkCookingMachineController::OnGoodWasAddedToStorage(std::shared_ptr<GoodData>) {
  if (!goodsMachine || !machineFeedback) return;
  // With 4 goods counted the handler leaves before touching the state; with 3 it goes on to
  // request one more.
  if (machineFeedback->GoodsInMachine() == _maxGoodsInMachine) return;
  if (goodsMachine->GetMachineState() == MachineStates::IsFilling) return;
  goodsMachine->UpdateMachineState(MachineStates::NotFilled);
  goodsMachine->GetAndMoveGoodIntoMachine();
}

bool MilkCookingMachineController::CanProcessGoods() const {
  // No next machine means nothing to wait for. Otherwise a state such as Filled or IsFilling holds
  // the milk back.
  if (!nextMachine) return true;
  const MachineStates state = nextMachine->GetMachineState();
  return state == MachineStates::Invisible || state == MachineStates::NotFilled;
}

void MilkCookingMachineController::OnInputComplete(int controllerId) {
  MachineController::OnInputComplete(controllerId);
  if (!goodsMachine || !machineFeedback) return;
  if (CanProcessGoods() && machineFeedback->GoodsInMachine() > 0) goodsMachine->CreateGood(true);
}

void MilkCookingMachineController::OnNextMachineCreatedGoods(GoodVisualizer*) {
  if (goodsMachine && machineFeedback && machineFeedback->GoodsInMachine() > 0) {
    goodsMachine->UpdateMachineState(MachineStates::Filled);
  }
}

}  // namespace farm
