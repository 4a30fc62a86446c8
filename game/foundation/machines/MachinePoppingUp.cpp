/*
 * Starts the parts when the machine becomes visible, counts them as they finish, and reports back
 * to the machine when the count returns to zero.
 */
#include "game/foundation/machines/MachinePoppingUp.h"

#include "engine/core/SceneObject.h"

namespace farm {

void MachinePoppingUp::Awake() {
  for (auto& part : poppingUpObjects) {
    if (part) Listen(part->OnPoppingUpDone, [this](PoppingUpBase* done) { OnPartDone(done); });
  }
  if (goodsMachine) visibleToken = goodsMachine->OnMakingMachineVisible.Add(this, [this] { OnMachineVisible(); });
}

void MachinePoppingUp::OnMachineVisible() {
  for (auto& part : poppingUpObjects) {
    // Inactive parts are neither started nor counted, so the machine does not wait for them.
    if (!part || !part->GetSceneObject()->ActiveInHierarchy()) continue;
    ++poppingUpCounter;
    part->Popup();
  }
  // Unsubscribes so that a later raise does not pop the parts again.
  if (goodsMachine) goodsMachine->OnMakingMachineVisible.Remove(visibleToken);
  // With no part started none would report, so the machine is told here.
  if (poppingUpCounter == 0 && goodsMachine) goodsMachine->MachineIsPoppedUp();
}

void MachinePoppingUp::OnPartDone(PoppingUpBase*) {
  // A part popped again by someone else after the machine is up reports nothing to it.
  if (poppingUpCounter <= 0) return;
  --poppingUpCounter;
  if (poppingUpCounter == 0 && goodsMachine) goodsMachine->MachineIsPoppedUp();
}

}  // namespace farm
