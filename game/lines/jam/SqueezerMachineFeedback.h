/*
 * Holds the authored references, the tuning values and the jump state of the squeezer. The public
 * hooks are driven by the machine, while the three private steps follow one another through tween
 * callbacks and are not meant to be called out of order.
 */
#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/animation/AnimalGestures.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/jam/JamLiquid.h"

namespace farm {

// The squeezer's show: an animal jumps on the fruit as the child works the machine, and the
// juice rises in the fruit's colour.
class SqueezerMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(SqueezerMachineFeedback, MachineFeedback)

 public:
  // Time for one direction only; going up and coming down each take this long.
  static constexpr float kJumpHalfTime = 0.15f;
  // A local height, not an offset: from the rest height of 0.14 the animal rises by 1.56.
  static constexpr float kJumpHeight = 1.7f;
  static constexpr float kRestHeight = 0.14f;
  static constexpr float kMaxTilt = 20.0f;

  static void Reflect(engine::Fields<SqueezerMachineFeedback>& f) {
    f.Add("jumpingAnimal", &SqueezerMachineFeedback::jumpingAnimal)
        .Add("jamLiquid", &SqueezerMachineFeedback::jamLiquid)
        .Add("splashParticle", &SqueezerMachineFeedback::splashParticle);
  }

  engine::Ref<AnimalGestures> jumpingAnimal;
  engine::Ref<JamLiquid> jamLiquid;
  engine::Ref<EffectController> splashParticle;
  // True from take-off until Landed.
  bool isAnimalBusy = false;
  // Filled from jumpingAnimal in Start, and so not listed in Reflect.
  engine::Ref<engine::Transform> animalTransform;

  void Start() override;
  void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) override;
  void OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;
  void SetFruitColor(const JamData& jam);

  bool IsBehaviour() const override { return true; }

 private:
  void Jump();
  void Land();
  void Landed();
};

}  // namespace farm
