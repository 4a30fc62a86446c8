/*
 * Keeps the count of goods in the pot and derives the milk level clip and the sounds from it.
 * Adding a good raises the count and a finished good lowers it, while progress reports drive only
 * the valve sound. The controller reads the same count to decide on loading and releasing.
 */
#include "game/lines/dairy/MilkCookingMachineFeedback.h"

#include <cmath>
#include <string>

#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/dairy/MilkCookingMachineController.h"
#include "game/lines/dairy/MilkSounds.h"

namespace farm {

void MilkCookingMachineFeedback::Start() {
  machineController = engine::Ref<MilkCookingMachineController>(GetComponent<MilkCookingMachineController>());
}

void MilkCookingMachineFeedback::OnDestroy() {
  // The pending callback captures this, so it is cancelled before the component goes away.
  Helper::CancelInvoke(rotationSoundInvoke);
  rotationSoundInvoke = {};
}

void MilkCookingMachineFeedback::OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) {
  MachineFeedback::OnAddingGoodsIntoMachine(good, itemsAddedToMachine);
  if (effectController) effectController->Play(0.0f);
  // The sound starts on the step from 0 to 1 and stops on the step from 1 to 0, so one sound
  // covers up to a whole potful.
  if (goodsInMachine == 0) cookingPotSoundId = MinigameSoundPlayer::Play(MilkSounds::MilkCookingPot);
  ++goodsInMachine;
  UpdateMilkLevelAnimator();
}

void MilkCookingMachineFeedback::OnMachineProgress(int, float percentageDone, MachineStates) {
  if (goodsInMachine <= 0) return;
  // After a counted 0.50, a report of 0.53 is dropped and 0.56 counts. Dropped reports leave the
  // stored value alone, so slow turning adds up, and turning back counts too.
  if (std::fabs(percentageDone - lastProgressValue) < valveStep) return;
  lastProgressValue = percentageDone;
  if (valveSoundId == -1) valveSoundId = MinigameSoundPlayer::Play(MilkSounds::MilkCookingPotValve);
  // Each counted report restarts the timer, so the sound ends 0.25 seconds after the last one.
  Helper::CancelInvoke(rotationSoundInvoke);
  rotationSoundInvoke = Helper::Invoke(this, [this] {
    rotationSoundInvoke = {};
    StopRotationSound();
  }, valveSoundStopTime);
}

void MilkCookingMachineFeedback::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineFeedback::OnGoodDone(goodVisualizer);
  if (goodsInMachine <= 0) return;
  if (effectController) effectController->Stop();
  --goodsInMachine;
  UpdateMilkLevelAnimator();
  if (goodsInMachine == 0) {
    MinigameSoundPlayer::Stop(cookingPotSoundId);
    cookingPotSoundId = -1;
  }
}

void MilkCookingMachineFeedback::UpdateMilkLevelAnimator() {
  if (milkLevelAnimator) milkLevelAnimator->Play("Step_" + std::to_string(goodsInMachine));
}

void MilkCookingMachineFeedback::StopRotationSound() {
  MinigameSoundPlayer::Stop(valveSoundId);
  valveSoundId = -1;
}

}  // namespace farm
