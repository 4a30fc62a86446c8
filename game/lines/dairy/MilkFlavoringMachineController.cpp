/*
 * Starts the incoming stream when a good enters the machine and calls HideJam on it when an input
 * completes; the good itself is made later, when the feedback calls CreateGood with the bottle's
 * position.
 */
#include "game/lines/dairy/MilkFlavoringMachineController.h"

namespace farm {

void MilkFlavoringMachineController::Start() {
  if (!goodsMachine) return;
  goodsMachine->OverrideInputCreatedGoods(true);
  Listen(goodsMachine->OnAddingGoodsIntoMachine, [this](std::shared_ptr<GoodData>, int) {
    if (generalFlow) generalFlow->StartToAnimate();
  });
}

void MilkFlavoringMachineController::OnInputComplete(int) {
  if (generalFlow) generalFlow->HideJam();
}

void MilkFlavoringMachineController::CreateGood(engine::Vector3 position) {
  if (goodsMachine) goodsMachine->CreateGood(position);
}

}  // namespace farm
