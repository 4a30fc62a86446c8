/*
 * Shows jam puddles at random while the machine reports progress and hides them again when the
 * child wipes. The machine's events supply the fruit, which sets the colour of the next puddle,
 * and the moments at which one may appear. The input connector's events carry the index of the
 * puddle to hide. A puddle's active flag is the only record of whether it is dirty.
 */
#include "game/lines/jam/CleaningJamMinigame.h"

#include "engine/anim/VectorRenderer.h"
#include "engine/loop/World.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/jam/JamVisualizer.h"

namespace farm {

void CleaningJamMinigame::Awake() { inputConnector = engine::Ref<InputConnector>(GetComponent<InputConnector>()); }

void CleaningJamMinigame::Start() {
  if (inputConnector) {
    Listen(inputConnector->OnInputProgressing,
           [this](int id, float progress, const engine::TypeInfo* type) { OnInputProgressing(id, progress, type); });
  }
  // Wiping is subscribed above, so it works even without a machine.
  if (!machine) return;
  Listen(machine->OnAddingGoodsIntoMachine,
         [this](std::shared_ptr<GoodData> good, int count) { OnAddingGoodsIntoMachine(good, count); });
  Listen(machine->OnMachineProgress,
         [this](int id, float progress, MachineStates state) { OnMachineProgress(id, progress, state); });
}

// The first progress report already wipes the puddle; how far the input has come is not looked at.
void CleaningJamMinigame::OnInputProgressing(int id, float, const engine::TypeInfo*) { CleanUp(id); }

void CleaningJamMinigame::CleanUp(int puddleId) {
  if (puddleId < 0 || puddleId >= static_cast<int>(jamPuddles.size())) return;
  if (engine::SceneObject* puddle = jamPuddles[puddleId].Get()) puddle->SetActive(false);
  if (brushEffect) brushEffect->Play(0.0f);
  // Progress reports can come in quick succession, so a new sweep sound starts only once the last
  // one has ended.
  if (!MinigameSoundPlayer::IsSoundPlaying(lastSweepSoundId)) lastSweepSoundId = MinigameSoundPlayer::Play("Broom");
}

void CleaningJamMinigame::OnAddingGoodsIntoMachine(const std::shared_ptr<GoodData>& good, int) {
  // Goods that are not jam leave the previous fruit, and so the puddle colour, as it was.
  if (auto jam = std::dynamic_pointer_cast<JamData>(good)) fruitInMachine = jam->FruitType();
}

void CleaningJamMinigame::OnMachineProgress(int, float, MachineStates machineState) {
  if (machineState != MachineStates::Filled) return;
  if (engine::World::Current().GetRandom().Range(0, kPuddleOdds) != 0) return;
  if (engine::SceneObject* puddle = GetDeactivatedPuddle()) ActivateAndUpdatePuddle(puddle);
}

engine::SceneObject* CleaningJamMinigame::GetDeactivatedPuddle() {
  if (jamPuddles.empty()) return nullptr;
  engine::Random& random = engine::World::Current().GetRandom();
  // Random picks may hit the same puddle again, so the tries are capped. With one of four puddles
  // hidden, all 20 picks miss it about 0.3% of the time, and that report simply shows none.
  for (int pick = 0; pick < kPicks; ++pick) {
    engine::SceneObject* puddle = jamPuddles[random.Range(0, static_cast<int>(jamPuddles.size()))].Get();
    if (puddle && !puddle->ActiveSelf()) return puddle;
  }
  return nullptr;
}

void CleaningJamMinigame::ActivateAndUpdatePuddle(engine::SceneObject* puddle) {
  if (!puddle) return;
  puddle->SetActive(true);
  if (auto* renderer = puddle->GetComponent<engine::VectorRenderer>()) {
    // The colour is set only on showing, so puddles already on the floor keep theirs when the
    // fruit changes.
    renderer->color = JamVisualizer::GetFruitColor(fruitInMachine);
  }
  MinigameSoundPlayer::Play("JamDirt");
}

}  // namespace farm
