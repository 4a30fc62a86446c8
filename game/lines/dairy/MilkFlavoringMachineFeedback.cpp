/*
 * Turns input reports into a chosen milk kind, a filling bottle and finally a good. The first
 * report of a round fixes the kind, which then selects the button, bottle and stream. Completing
 * the input sends the cap to the bottle, the bottle's cap event asks the controller for the good,
 * and the reset that follows opens the next round.
 */
#include "game/lines/dairy/MilkFlavoringMachineFeedback.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/dairy/MilkFlavoringMachineController.h"
#include "game/lines/dairy/MilkSounds.h"

namespace farm {

void MilkFlavoringMachineFeedback::Start() {
  machineController = engine::Ref<MilkFlavoringMachineController>(GetComponent<MilkFlavoringMachineController>());
  for (const auto& bottle : milkBottles) {
    if (bottle) Listen(bottle->OnCapReachedBottle, [this] { OnCapAnimationComplete(); });
  }
}

MilkBottle* MilkFlavoringMachineFeedback::CurrentBottle() const {
  // A list shorter than the kind's index gives null, as does an empty slot, so callers test the
  // result.
  return CurrentIndex() < milkBottles.size() ? milkBottles[CurrentIndex()].Get() : nullptr;
}

void MilkFlavoringMachineFeedback::OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) {
  MachineFeedback::OnAddingGoodsIntoMachine(good, itemsAddedToMachine);
  // The cast gives null for a good that is not a MilkData; the round then still runs, but no kind
  // is written.
  currentData = std::dynamic_pointer_cast<MilkData>(good);
  ToggleGlowEffect(true);
}

void MilkFlavoringMachineFeedback::OnMachineProgress(int inputControllerId, float percentageDone,
                                                     MachineStates machineState) {
  if (machineState != MachineStates::Filled) return;
  // Zero progress means that the kind is still open. Id 1 arriving with 0.2 picks Strawberry; id 0
  // arriving later with 0.4 only fills the strawberry bottle further.
  if (currentProgress == 0.0f && inputControllerId >= 0 && inputControllerId <= 2) {
    currentMilkType = static_cast<MilkTypes>(inputControllerId);
    if (currentData) currentData->SetMilkType(currentMilkType);
    ClickMilkButton();
    MinigameSoundPlayer::Play(MilkSounds::MilkButton);
    MinigameSoundPlayer::Play(MilkSounds::MilkTubeFlow);
  }
  // The fill only rises within a round; an equal or lower report changes nothing.
  if (percentageDone > currentProgress) {
    currentProgress = percentageDone;
    UpdateBottleGraphics(true);
  }
}

void MilkFlavoringMachineFeedback::ClickMilkButton() {
  if (CurrentIndex() < milkButtons.size() && milkButtons[CurrentIndex()]) {
    engine::Transform* button = milkButtons[CurrentIndex()].Get();
    // A press still running is ended first, or two sequences would drive the same scale. The new
    // one takes 0.3 seconds down to 0.8 and 0.3 back to 1.0.
    engine::Tweens::Kill(button);
    engine::Sequence press = engine::Tweens::NewSequence();
    press.Append(engine::Tweens::Scale(button, 0.8f, buttonPressTime));
    press.Append(engine::Tweens::Scale(button, 1.0f, buttonPressTime));
  }
  MinigameSoundPlayer::Play(MilkSounds::MilkCookingPotTubeButton);
  ToggleGlowEffect(false);
}

void MilkFlavoringMachineFeedback::ToggleGlowEffect(bool isOn) {
  for (size_t i = 0; i < buttonGlowEffects.size(); ++i) {
    EffectController* glow = buttonGlowEffects[i].Get();
    if (!glow) continue;
    if (isOn) {
      // Slot 0 starts at once and slot 2 after 0.2 seconds. An empty slot still uses up its share
      // of the delay.
      glow->Play(static_cast<float>(i) * glowInterval);
    } else {
      glow->Stop();
    }
  }
}

void MilkFlavoringMachineFeedback::UpdateBottleGraphics(bool shouldShowFlow) {
  if (MilkBottle* bottle = CurrentBottle()) bottle->UpdateFillingProgress(currentProgress);
  if (!shouldShowFlow || CurrentIndex() >= milkFlows.size()) return;
  // A stream already running is left alone: StartToAnimate refuses while it plays.
  if (AnimatedFlow* flow = milkFlows[CurrentIndex()].Get()) flow->StartToAnimate();
}

void MilkFlavoringMachineFeedback::OnInputComplete(int inputControllerId) {
  MachineFeedback::OnInputComplete(inputControllerId);
  MinigameSoundPlayer::Stop(MilkSounds::MilkTubeFlow);
  if (MilkBottle* bottle = CurrentBottle()) {
    bottle->MoveCapToBottle();
  } else {
    // With no bottle there is no cap event to wait for, so the round is finished here; otherwise
    // no good would be made and the progress would never return to 0.
    OnCapAnimationComplete();
  }
}

void MilkFlavoringMachineFeedback::OnCapAnimationComplete() {
  MilkBottle* bottle = CurrentBottle();
  if (machineController) {
    machineController->CreateGood(bottle ? bottle->GetBottlePosition() : GetTransform()->Position());
  }
  // The reset follows the creation, so the position is read from the bottle before ResetBottle
  // runs.
  ResetBottles();
}

void MilkFlavoringMachineFeedback::ResetBottles() {
  if (MilkBottle* bottle = CurrentBottle()) bottle->ResetBottle();
  currentProgress = 0.0f;
  UpdateBottleGraphics(false);
}

}  // namespace farm
