#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/lines/jam/JamFruitTypes.h"

namespace farm {

// Jam splashes onto the floor while a machine works, in the colour of its fruit, and the child
// wipes the puddles away. The goods never change.
class CleaningJamMinigame : public engine::Component {
  ENGINE_TYPE(CleaningJamMinigame, engine::Component)

 public:
  static constexpr int kPicks = 20;
  // One report in this many shows a puddle.
  static constexpr int kPuddleOdds = 3;

  static void Reflect(engine::Fields<CleaningJamMinigame>& f) {
    f.Add("machine", &CleaningJamMinigame::machine)
        .Add("jamPuddles", &CleaningJamMinigame::jamPuddles)
        .Add("brushEffect", &CleaningJamMinigame::brushEffect);
  }

  engine::Ref<GoodsMachine> machine;
  // Index = the controller id of the puddle's wiping input.
  std::vector<engine::Ref<engine::SceneObject>> jamPuddles;
  engine::Ref<EffectController> brushEffect;
  engine::Ref<InputConnector> inputConnector;
  JamFruitTypes fruitInMachine = JamFruitTypes::Apple;
  int lastSweepSoundId = -1;

  void Awake() override;
  void Start() override;

  void OnInputProgressing(int id, float progress, const engine::TypeInfo* inputType);
  void CleanUp(int puddleId);
  void OnAddingGoodsIntoMachine(const std::shared_ptr<GoodData>& good, int itemsAddedToMachine);
  void OnMachineProgress(int controllerId, float progress, MachineStates machineState);
  // Null when the picks found only shown puddles.
  engine::SceneObject* GetDeactivatedPuddle();
  void ActivateAndUpdatePuddle(engine::SceneObject* puddle);

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
