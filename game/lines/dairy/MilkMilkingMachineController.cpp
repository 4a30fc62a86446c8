/*
 * Ties the milking inputs to the presence of a cow. The hub's ready event stores the cow and turns
 * the inputs on; a completed input turns them off and schedules the rest. That delayed step
 * creates the good, moves the cow to DoneWithMilking and clears the reference, so the inputs stay
 * off until another cow is announced.
 */
#include "game/lines/dairy/MilkMilkingMachineController.h"

#include "game/lines/dairy/CowMinigame.h"

namespace farm {

void MilkMilkingMachineController::Start() {
  inputController = engine::Ref<InputConnector>(GetComponent<InputConnector>());
  if (goodsMachine) goodsMachine->OverrideInputCreatedGoods(true);
  if (CowMinigame* hub = CowMinigame::Instance()) {
    Listen(hub->OnCowReadyToBeMilked, [this](AiCowBrain* cow) { OnCowReadyToBeMilked(cow); });
  }
}

void MilkMilkingMachineController::OnDestroy() {
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
}

void MilkMilkingMachineController::OnActivatingMachine() {
  MachineController::OnActivatingMachine();
  // The start machine's start-up switches every input on after raising the activation; this
  // switch-off comes after that.
  engine::Ref<MilkMilkingMachineController> self(this);
  // A cow may arrive before this callback runs; her inputs must then stay on, hence the test of
  // currentCow.
  Helper::Invoke(this, [self] {
    if (self && !self->currentCow) self->ToggleInput(false);
  }, 0.0f);
  ToggleInput(false);
}

void MilkMilkingMachineController::OnCowReadyToBeMilked(AiCowBrain* cow) {
  currentCow = engine::Ref<AiCowBrain>(cow);
  ToggleInput(true);
}

void MilkMilkingMachineController::OnInputComplete(int controllerId) {
  MachineController::OnInputComplete(controllerId);
  // Switched off at once, so that the same cow cannot be completed again during the half second
  // before the bucket appears.
  ToggleInput(false);
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = Helper::Invoke(this, [this] {
    activeInvoke = {};
    DelayedGoodsCreation();
  }, bucketDelay);
}

void MilkMilkingMachineController::DelayedGoodsCreation() {
  if (goodsMachine) goodsMachine->CreateGood();
  if (AiCowBrain* cow = currentCow.Get()) cow->SwitchCowState(CowAIStates::DoneWithMilking);
  currentCow = {};
}

void MilkMilkingMachineController::ToggleInput(bool active) {
  if (inputController) inputController->ToggleAllInputs(active);
}

}  // namespace farm
