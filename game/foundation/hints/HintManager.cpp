/*
 * Keeps one manager per world in a world service and passes speed-up changes on to the registered
 * machines. Awake fills the slot, which HintMachine reads in its Start to register itself.
 */
#include "game/foundation/hints/HintManager.h"

#include "engine/loop/World.h"
#include "game/foundation/hints/HintMachine.h"

namespace farm {

namespace {

struct HintManagerInstance : engine::WorldService {
  engine::Ref<HintManager> instance;
};

engine::Ref<HintManager>& TheInstance() { return engine::World::Current().Service<HintManagerInstance>().instance; }

}  // namespace

HintManager* HintManager::Instance() { return TheInstance().Get(); }

void HintManager::Awake() { TheInstance() = engine::Ref<HintManager>(this); }

// The slot is emptied only by the manager it holds, so a later manager that has taken it over
// stays reachable.
void HintManager::OnDestroy() {
  if (TheInstance().Get() == this) TheInstance() = {};
}

void HintManager::AddHintToList(HintMachine* hintMachine) {
  if (hintMachine) hintMachines.emplace_back(hintMachine);
}

void HintManager::ToggleHintSpeedUp(HintMachine* worked) {
  for (const engine::Ref<HintMachine>& registered : std::vector<engine::Ref<HintMachine>>(hintMachines)) {
    if (HintMachine* machine = registered.Get()) machine->ToggleSpeedUpHints(machine != worked);
  }
}

}  // namespace farm
