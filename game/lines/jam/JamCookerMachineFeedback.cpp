/*
 * Drives the cooker's jar, liquid, flow, steam and sounds from the machine's events. Adding goods
 * resets the cycle to Idle; the first progress moves it to Working, and full progress to Done.
 * While Working, progress starts flows, and the jar fills only when a flow reports that its jam
 * has appeared. The jar stays visible until the good is done.
 */
#include "game/lines/jam/JamCookerMachineFeedback.h"

#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/JamVisualizer.h"

namespace farm {

void JamCookerMachineFeedback::Start() {
  if (jamJar) jamJar->Toggle(false);
  if (jamLiquid) jamLiquid->ToggleLiquid(false);
  if (fireAnimator) fireAnimator->Play("Burn");
  if (jamFlow) Listen(jamFlow->OnJamAppeared, [this] { OnJamFlowComplete(); });
}

void JamCookerMachineFeedback::OnMachinePoppedUp() {
  MachineFeedback::OnMachinePoppedUp();
  for (const engine::Ref<EffectController>& fire : fireParticles) {
    if (fire) fire->Play(0.0f);
  }
  MinigameSoundPlayer::Play("StoveFire");
}

void JamCookerMachineFeedback::OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) {
  MachineFeedback::OnAddingGoodsIntoMachine(good, itemsAddedToMachine);
  if (jamJar) {
    jamJar->Toggle(true);
    jamJar->UpdateJamAnimation(0.0f);
  }
  // Progress, step and state are reset together, or the new batch would carry on from the old
  // one's steps.
  currentProgress = 0.0f;
  currentStep = 0;
  if (jamLiquid) {
    jamLiquid->ToggleLiquid(true);
    jamLiquid->AdjustLiquid(0.0f);
  }
  if (auto jam = std::dynamic_pointer_cast<JamData>(good)) SetupJamColor(*jam);
  currentState = CookerStates::Idle;
  cookingSoundId = MinigameSoundPlayer::Play("CookingPot");
  if (steamParticle) steamParticle->Play(0.0f);
}

void JamCookerMachineFeedback::SetupJamColor(const JamData& jam) {
  const engine::Color color = JamVisualizer::GetFruitColor(jam.FruitType());
  if (jamJar) jamJar->SetJamColor(color);
  if (jamFlow) jamFlow->SetJamColor(color);
  if (jamLiquid) jamLiquid->SetJamColor(color);
}

void JamCookerMachineFeedback::StartFlow() {
  if (jamFlow) jamFlow->StartToAnimate();
}

void JamCookerMachineFeedback::OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) {
  MachineFeedback::OnMachineProgress(inputControllerId, percentageDone, machineState);
  // Done blocks further reports until new goods arrive, so the finish runs once per batch.
  if (percentageDone <= 0.0f || machineState != MachineStates::Filled || currentState == CookerStates::Done) return;
  currentProgress = percentageDone;
  if (percentageDone < 1.0f) {
    if (currentState == CookerStates::Idle) {
      StartFlow();
      currentState = CookerStates::Working;
    } else if (currentState == CookerStates::Working &&
               percentageDone > static_cast<float>(currentStep + 1) / static_cast<float>(_noOfSteps)) {
      // A flow still running is left alone; the step counts all the same, one per report.
      StartFlow();
      ++currentStep;
    }
  } else {
    currentState = CookerStates::Done;
    MinigameSoundPlayer::Stop(cookingSoundId);
    cookingSoundId = -1;
    if (steamParticle) steamParticle->Stop();
    // No flow starts at the end, so the jar is brought to its final level directly.
    if (jamJar) jamJar->UpdateJamAnimation(currentProgress);
  }
  // The liquid follows every accepted report, while the jar moves in steps.
  if (jamLiquid) jamLiquid->AdjustLiquid(percentageDone);
}

void JamCookerMachineFeedback::OnInputComplete(int inputControllerId) {
  MachineFeedback::OnInputComplete(inputControllerId);
  // Only the liquid goes here; the jar has to stay until OnGoodDone.
  if (jamLiquid) jamLiquid->ToggleLiquid(false);
}

void JamCookerMachineFeedback::OnJamFlowComplete() {
  // Uses the latest progress, not the value at which the flow began, so the jar catches up with
  // what was cooked meanwhile.
  if (jamJar) jamJar->UpdateJamAnimation(currentProgress);
}

void JamCookerMachineFeedback::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineFeedback::OnGoodDone(goodVisualizer);
  if (jamJar) jamJar->Toggle(false);
}

}  // namespace farm
