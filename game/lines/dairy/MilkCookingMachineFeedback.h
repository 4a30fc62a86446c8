#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

class MilkCookingMachineController;

// The pot's milk level, pouring effect, bubbling sound and the valve's creak while it turns.
class MilkCookingMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(MilkCookingMachineFeedback, MachineFeedback)

 public:
  static void Reflect(engine::Fields<MilkCookingMachineFeedback>& f) {
    f.Add("effectController", &MilkCookingMachineFeedback::effectController)
        .Add("milkLevelAnimator", &MilkCookingMachineFeedback::milkLevelAnimator);
  }

  // A report counts when it moved at least this far from the last counted one.
  static constexpr float valveStep = 0.05f;
  static constexpr float valveSoundStopTime = 0.25f;

  engine::Ref<EffectController> effectController;
  engine::Ref<SvgAnimator> milkLevelAnimator;
  int goodsInMachine = 0;
  engine::Ref<MilkCookingMachineController> machineController;
  int cookingPotSoundId = -1;
  int valveSoundId = -1;
  float lastProgressValue = 0.0f;
  Helper::InvokeHandle rotationSoundInvoke;

  int GoodsInMachine() const { return goodsInMachine; }

  void Start() override;
  void OnDestroy() override;
  void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) override;
  void OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;
  void UpdateMilkLevelAnimator();
  void StopRotationSound();

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
