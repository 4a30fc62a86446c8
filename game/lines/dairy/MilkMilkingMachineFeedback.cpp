/*
 * Shows the milking of one cow at a time, from her arrival to the finished bucket. The hub's ready
 * event resets the progress, finds her animation and pops up an empty bucket. Progress reports
 * then advance the filling and play the clips and sounds, and the finished good hides the bucket
 * and lets go of the cow. Between reports, Update repeats the full-cow sound on a random timer.
 */
#include "game/lines/dairy/MilkMilkingMachineFeedback.h"

#include <cmath>

#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/MilkSounds.h"

namespace farm {

void MilkMilkingMachineFeedback::Start() {
  if (milkBucketObj) milkBucketTransform = engine::Ref<engine::Transform>(milkBucketObj->GetTransform());
  if (CowMinigame* hub = CowMinigame::Instance()) {
    Listen(hub->OnCowReadyToBeMilked, [this](AiCowBrain* cow) { OnCowReadyToBeMilked(cow); });
  }
  // Needs the transform fetched above, since ToggleMilkBucket does nothing without it.
  ToggleMilkBucket(false, true);
}

void MilkMilkingMachineFeedback::ScheduleCowFull() {
  // Stores an absolute time: called at 10.0 seconds, it gives a moment between 11.0 and 12.0.
  nextIdleEvent = static_cast<float>(engine::Time::time()) + engine::World::Current().GetRandom().Range(1.0f, 2.0f);
}

void MilkMilkingMachineFeedback::Update() {
  if (!currentCow || engine::Time::time() < nextIdleEvent) return;
  cowBeingFullSoundId = MinigameSoundPlayer::Play(MilkSounds::CowFull);
  ScheduleCowFull();
}

void MilkMilkingMachineFeedback::OnActivatingMachine() {
  MachineFeedback::OnActivatingMachine();
  if (milkerAnimal) milkerAnimal->StartWalkInAnimation();
}

void MilkMilkingMachineFeedback::OnMachinePoppedUp() {
  MachineFeedback::OnMachinePoppedUp();
  if (CowMinigame* hub = CowMinigame::Instance()) hub->StartAIs();
}

void MilkMilkingMachineFeedback::OnCowReadyToBeMilked(AiCowBrain* cow) {
  currentProgress = 0.0f;
  CowAnimation* animation = cow ? cow->GetComponent<CowAnimation>() : nullptr;
  // The cow's own object is tried first and its children only when that finds nothing. A null cow
  // leaves currentCow empty, which silences Update and makes progress reports be ignored.
  if (cow && !animation) animation = cow->GetComponentInChildren<CowAnimation>(true);
  currentCow = engine::Ref<CowAnimation>(animation);
  UpdateMilkFillingFrame(0.0f);
  ToggleMilkBucket(true, true);
  ScheduleCowFull();
}

void MilkMilkingMachineFeedback::OnMachineProgress(int, float percentageDone, MachineStates machineState) {
  // A report equal to the last one passes and replays the clips; only a lower one is dropped.
  if (machineState != MachineStates::Filled || percentageDone < currentProgress || !currentCow) return;
  currentProgress = percentageDone;
  UpdateMilkFillingFrame(percentageDone);
  currentCow->SwitchState(CowAnimationStates::Milking);
  if (milkerAnimal) milkerAnimal->PlayMilkingAnimation();
  if (milkBucketAnimator) milkBucketAnimator->Play("BucketAnimation");
  if (cowMilkingAnimator) cowMilkingAnimator->Play("CowMilking");
  MinigameSoundPlayer::Stop(cowBeingFullSoundId);
  cowBeingFullSoundId = -1;
  MinigameSoundPlayer::Play(MilkSounds::WoodenBucket);
  MinigameSoundPlayer::Play(MilkSounds::CowMilked);
  // Each accepted report pushes the next call at least a second away, so a cow who is milked
  // steadily stays quiet.
  ScheduleCowFull();
}

void MilkMilkingMachineFeedback::OnGoodDone(GoodVisualizer* goodVisualizer) {
  MachineFeedback::OnGoodDone(goodVisualizer);
  if (milkBucketAnimator) milkBucketAnimator->Play("Empty");
  if (cowMilkingAnimator) cowMilkingAnimator->Play("Empty");
  ToggleMilkBucket(false, false);
  // Clearing the cow stops the idle sound until another one is ready.
  currentCow = {};
}

void MilkMilkingMachineFeedback::ToggleMilkBucket(bool isActive, bool shouldAnimate) {
  engine::Transform* bucket = milkBucketTransform.Get();
  if (!bucket) return;
  // A pop-up still running would otherwise go on scaling the bucket after it was hidden or set to
  // full size.
  engine::Tweens::Kill(bucket);
  if (!isActive) {
    // Hiding is done by scale alone; the bucket's object stays active.
    bucket->SetLocalScale(engine::Vector3(0, 0, 0));
    return;
  }
  if (shouldAnimate) {
    bucket->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tweens::Scale(bucket, bucketScale, bucketPopTime).SetEase(engine::Ease::OutBounce);
  } else {
    bucket->SetLocalScale(engine::Vector3(bucketScale, bucketScale, bucketScale));
  }
}

void MilkMilkingMachineFeedback::UpdateMilkFillingFrame(float fraction) {
  engine::VectorFrameAnimator* animator = milkFilling.Get();
  if (!animator || animator->FrameCount() == 0) return;
  // With 11 frames, 0.5 gives frame 5 and 1.0 gives frame 10, the last one. Taking one off the
  // count keeps a full bucket within the range.
  animator->SetFrameIndex(std::round(static_cast<float>(animator->FrameCount() - 1) * fraction));
}

}  // namespace farm
