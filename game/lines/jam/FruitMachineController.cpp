/*
 * Turns a completed tap into a falling fruit and later a good. The controller starts the fall and
 * sets the regrowth timer; the feedback calls back into SpawnGoods once the fruit has landed. The
 * fruit type travels from SpawnGoods to OnGoodDone through nextGoodsFruitType.
 */
#include "game/lines/jam/FruitMachineController.h"

#include "game/foundation/shell/Helper.h"
#include "game/lines/jam/FruitMachineFeedback.h"
#include "game/lines/jam/JamData.h"

namespace farm {

void FruitMachineController::Start() {
  if (goodsMachine) goodsMachine->OverrideInputCreatedGoods(true);
  feedback = engine::Ref<FruitMachineFeedback>(GetComponent<FruitMachineFeedback>());
  inputConnector = engine::Ref<InputConnector>(GetComponent<InputConnector>());
}

void FruitMachineController::OnInputComplete(int id) {
  MachineController::OnInputComplete(id);
  PickFruit(id);
  // The delay counts from the tap, not the landing. Shake, fall and rest take 0.8 s, so the good
  // is requested well before the 3 s are up.
  Helper::Invoke(this, [this, id] { SpawnFruit(id); }, kRegrowDelay);
}

void FruitMachineController::PickFruit(int id) {
  if (feedback) feedback->StartFruitFallingAnimation(id);
  if (inputConnector) inputConnector->ToggleSpecificInput(id, false);
}

void FruitMachineController::SpawnFruit(int id) {
  if (feedback) feedback->StartFruitRespawning(id);
  if (inputConnector) inputConnector->ToggleSpecificInput(id, true);
}

void FruitMachineController::SpawnGoods(engine::Vector3 position, int id) {
  // Stored before CreateGood because OnGoodDone stamps it on the new good.
  nextGoodsFruitType = GetTypeFromControllerId(id);
  if (goodsMachine) goodsMachine->CreateGood(position);
}

// Three ids per fruit: 4 gives Mango, 9 Strawberry; 0 to 2 and ids outside the ranges give Apple.
JamFruitTypes FruitMachineController::GetTypeFromControllerId(int id) {
  if (id >= 3 && id <= 5) return JamFruitTypes::Mango;
  if (id >= 6 && id <= 8) return JamFruitTypes::Blackberry;
  if (id >= 9 && id <= 11) return JamFruitTypes::Strawberry;
  return JamFruitTypes::Apple;
}

void FruitMachineController::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineController::OnGoodDone(goodVisualizer);
  if (!goodVisualizer) return;
  if (auto jam = std::dynamic_pointer_cast<JamData>(goodVisualizer->Data())) jam->SetFruitType(nextGoodsFruitType);
  // Redrawn after the type is set, so the view can pick it up.
  goodVisualizer->RefreshGraphics();
}

}  // namespace farm
