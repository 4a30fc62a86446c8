/*
 * Holds the state that ties one flavouring round together: the good, the chosen kind and the fill
 * reached so far. The kind is the shared index into bottles, streams and buttons, so those lists
 * must keep the order Chocolate, Strawberry, Pure.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/effects/AnimatedFlow.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/lines/dairy/MilkBottle.h"
#include "game/lines/dairy/MilkData.h"

namespace farm {

class MilkFlavoringMachineController;

// The flavouring machine's buttons, bottles and streams. The first button pressed chooses the
// kind; the other buttons only move that bottle on.
class MilkFlavoringMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(MilkFlavoringMachineFeedback, MachineFeedback)

 public:
  static void Reflect(engine::Fields<MilkFlavoringMachineFeedback>& f) {
    f.Add("buttonGlowEffects", &MilkFlavoringMachineFeedback::buttonGlowEffects)
        .Add("milkBottles", &MilkFlavoringMachineFeedback::milkBottles)
        .Add("milkFlows", &MilkFlavoringMachineFeedback::milkFlows)
        .Add("milkButtons", &MilkFlavoringMachineFeedback::milkButtons);
  }

  static constexpr float glowInterval = 0.1f;
  // Time for one half of the press, down or back up.
  static constexpr float buttonPressTime = 0.3f;

  // Walked in order for the staggered start and not looked up by kind, so its length need not
  // match the other lists.
  std::vector<engine::Ref<EffectController>> buttonGlowEffects;
  std::vector<engine::Ref<MilkBottle>> milkBottles;
  std::vector<engine::Ref<AnimatedFlow>> milkFlows;
  std::vector<engine::Ref<engine::Transform>> milkButtons;

  engine::Ref<MilkFlavoringMachineController> machineController;
  // Shares ownership of the good handed in, so setting the kind here changes that very good.
  std::shared_ptr<MilkData> currentData;
  // Survives the reset, which still needs it to find the bottle; the next round's first button
  // replaces it.
  MilkTypes currentMilkType = MilkTypes::Pure;
  // Highest fraction reported this round.
  float currentProgress = 0.0f;

  void Start() override;
  void OnActivatingMachine() override { MachineFeedback::OnActivatingMachine(); }
  void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) override;
  void OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) override;
  void OnInputComplete(int inputControllerId) override;
  void ClickMilkButton();
  void ToggleGlowEffect(bool isOn);
  void UpdateBottleGraphics(bool shouldShowFlow);
  // Runs from a bottle's cap event, or straight from OnInputComplete when there is no bottle.
  void OnCapAnimationComplete();
  void ResetBottles();

  bool IsBehaviour() const override { return true; }

 private:
  MilkBottle* CurrentBottle() const;
  // Pure gives 2, for example; compare the result with the list's size before using it.
  size_t CurrentIndex() const { return static_cast<size_t>(currentMilkType); }
};

}  // namespace farm
