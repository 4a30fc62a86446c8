/*
 * Links the hints of one machine to its progress events and to the scene's HintManager. Hints add
 * themselves in their own Start and reach the goods machine through this component, which looks it
 * up earlier, in Awake.
 */
#include "game/foundation/hints/HintMachine.h"

#include "engine/core/Log.h"
#include "game/foundation/hints/HintBaseObject.h"
#include "game/foundation/hints/HintManager.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

void HintMachine::Awake() { goodsMachine = engine::Ref<GoodsMachine>(GetComponent<GoodsMachine>()); }

void HintMachine::Start() {
  if (GoodsMachine* machine = goodsMachine.Get()) {
    Listen(machine->OnMachineProgress,
           [this](int controllerId, float progress, MachineStates state) { OnMachineProgress(controllerId, progress, state); });
  }
  if (HintManager* manager = HintManager::Instance()) {
    manager->AddHintToList(this);
  } else {
    engine::Log::Error("HintMachine " + GetSceneObject()->Name() + " found no HintManager in the scene.");
  }
}

void HintMachine::AddHintToList(HintBaseObject* hint) {
  if (hint) hints.emplace_back(hint);
}

void HintMachine::ToggleSpeedUpHints(bool speedUp) {
  for (const engine::Ref<HintBaseObject>& hint : hints) {
    if (hint) hint->ToggleSpeedUp(speedUp);
  }
}

// The speed-up goes first, because it clears the flag on this machine's hints before ResetCooldown
// draws their new wait from it. Timers already running on other machines are left alone.
void HintMachine::OnMachineProgress(int, float, MachineStates) {
  if (HintManager* manager = HintManager::Instance()) manager->ToggleHintSpeedUp(this);
  // Looping over a copy keeps the iteration valid if the list changes meanwhile.
  for (const engine::Ref<HintBaseObject>& hint : std::vector<engine::Ref<HintBaseObject>>(hints)) {
    if (!hint) continue;
    hint->Cancel();
    if (hint) hint->ResetCooldown();
  }
}

}  // namespace farm
