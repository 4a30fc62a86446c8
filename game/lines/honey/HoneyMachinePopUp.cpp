#include "game/lines/honey/HoneyMachinePopUp.h"

namespace farm {

void HoneyMachinePopUp::Awake() {
  for (const auto& part : poppingUpObjects) {
    if (part) Listen(part->OnPoppingUpDone, [this](PoppingUpBase*) { OnPartDone(); });
  }
  if (GoodsMachine* machine = goodsMachine.Get()) Listen(machine->OnMakingMachineVisible, [this] { OnMachineVisible(); });
}

void HoneyMachinePopUp::OnMachineVisible() {
  if (popUpFinished) return;
  popUpFinished = true;
  // Every part is counted before any starts, so a part that is up at once cannot end the count early.
  for (const auto& part : poppingUpObjects) {
    if (part) ++poppingUpCounter;
  }
  for (const auto& part : poppingUpObjects) {
    if (PoppingUpBase* p = part.Get()) p->Popup();
  }
}

void HoneyMachinePopUp::OnPartDone() {
  if (poppingUpCounter <= 0) return;
  if (--poppingUpCounter > 0) return;
  if (GoodsMachine* machine = goodsMachine.Get()) machine->MachineIsPoppedUp();
  OnPopUpdateFinishHandler.Invoke();
}

}  // namespace farm
