/*
 * Answers each progress report of a filled machine with a jump, a higher liquid and a squish
 * sound. A jump runs as a chain: Jump sends the animal up, Land brings it down, and Landed plays
 * the splash and frees it for the next one. isAnimalBusy spans the whole chain, so reports that
 * arrive meanwhile raise the liquid without starting a second jump. Adding a jam good sets the
 * colour that the liquid and splash use.
 */
#include "game/lines/jam/SqueezerMachineFeedback.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/JamVisualizer.h"

namespace farm {

void SqueezerMachineFeedback::Start() {
  if (jumpingAnimal) animalTransform = engine::Ref<engine::Transform>(jumpingAnimal->GetTransform());
}

void SqueezerMachineFeedback::OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) {
  MachineFeedback::OnAddingGoodsIntoMachine(good, itemsAddedToMachine);
  if (auto jam = std::dynamic_pointer_cast<JamData>(good)) SetFruitColor(*jam);
}

void SqueezerMachineFeedback::SetFruitColor(const JamData& jam) {
  const engine::Color color = JamVisualizer::GetFruitColor(jam.FruitType());
  if (jamLiquid) jamLiquid->SetJamColor(color);
  // The liquid is already tinted here, so a squeezer without a splash still gets its juice colour.
  if (!splashParticle) return;
  if (const FX* effect = splashParticle->Effect()) {
    for (const engine::Ref<engine::ParticleSystem>& particles : effect->particles) {
      if (particles) particles->main.startColor = color;
    }
  }
}

void SqueezerMachineFeedback::OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) {
  MachineFeedback::OnMachineProgress(inputControllerId, percentageDone, machineState);
  // Reports in other states reach the base class only.
  if (machineState != MachineStates::Filled) return;
  if (!isAnimalBusy) Jump();
  if (jamLiquid) jamLiquid->AdjustLiquid(percentageDone);
  MinigameSoundPlayer::Play("FruitSquish");
}

void SqueezerMachineFeedback::Jump() {
  engine::Transform* animal = animalTransform.Get();
  if (!animal) return;
  // Set after the null check, so a machine without an animal never counts as busy.
  isAnimalBusy = true;
  const float tilt = engine::World::Current().GetRandom().Range(-kMaxTilt, kMaxTilt);
  // The callback may fire after this object is gone; it holds a Ref and tests it rather than using
  // a bare this.
  engine::Ref<SqueezerMachineFeedback> self(this);
  engine::Tweens::LocalMoveY(animal, kJumpHeight, kJumpHalfTime).SetEase(engine::Ease::InOutSine);
  // Both tweens last equally long, and only this one carries the callback, so Land runs once per
  // jump.
  engine::Tweens::LocalRotate(animal, engine::Vector3(0, 0, tilt), kJumpHalfTime)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([self] {
        if (self) self->Land();
      });
  if (AnimalGestures* gestures = jumpingAnimal.Get()) {
    gestures->PlayAnimation(AnimalAnimationType::Happy);
    gestures->SetFace(AnimalFaceType::Smiling, 0.0f);
    gestures->PlaySound(AnimalVoiceType::Cheer);
  }
}

// Mirrors the way up: back to the rest height and upright in another 0.15 seconds, making a full
// jump 0.3 seconds long.
void SqueezerMachineFeedback::Land() {
  engine::Transform* animal = animalTransform.Get();
  if (!animal) return;
  engine::Ref<SqueezerMachineFeedback> self(this);
  engine::Tweens::LocalMoveY(animal, kRestHeight, kJumpHalfTime).SetEase(engine::Ease::InOutSine);
  engine::Tweens::LocalRotate(animal, engine::Vector3::Zero(), kJumpHalfTime)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([self] {
        if (self) self->Landed();
      });
}

void SqueezerMachineFeedback::Landed() {
  isAnimalBusy = false;
  if (splashParticle) splashParticle->Play(0.0f);
  if (AnimalGestures* gestures = jumpingAnimal.Get()) gestures->SetFace(AnimalFaceType::Normal, 0.0f);
}

void SqueezerMachineFeedback::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineFeedback::OnGoodDone(goodVisualizer);
  // Progress 0 lets the juice sink back to its start height for the next batch.
  if (jamLiquid) jamLiquid->AdjustLiquid(0.0f);
}

}  // namespace farm
