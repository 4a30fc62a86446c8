/*
 * Declares the scene parts that the milking view drives and the state it keeps for the current
 * cow. The reflected references come from the scene setup, while the transform, the cow, the
 * progress and the sound timer are set at run time. An empty currentCow means that nobody is being
 * milked, and both Update and the progress handler depend on that.
 */
#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/farm/characters/MilkerAnimal.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/machines/MachineFeedback.h"

namespace farm {

// The milking station's bucket, milker, clips and sounds; a waiting cow moos that she is full.
class MilkMilkingMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(MilkMilkingMachineFeedback, MachineFeedback)

 public:
  static void Reflect(engine::Fields<MilkMilkingMachineFeedback>& f) {
    f.Add("milkBucketObj", &MilkMilkingMachineFeedback::milkBucketObj)
        .Add("milkFilling", &MilkMilkingMachineFeedback::milkFilling)
        .Add("milkerAnimal", &MilkMilkingMachineFeedback::milkerAnimal)
        .Add("milkBucketAnimator", &MilkMilkingMachineFeedback::milkBucketAnimator)
        .Add("cowMilkingAnimator", &MilkMilkingMachineFeedback::cowMilkingAnimator);
  }

  // Shown size of the bucket on all three axes; hidden is 0.
  static constexpr float bucketScale = 2.0f;
  static constexpr float bucketPopTime = 0.5f;

  // Only its transform is used, fetched once in Start.
  engine::Ref<engine::SceneObject> milkBucketObj;
  // Its frames run from empty to full and are picked by the progress fraction.
  engine::Ref<engine::VectorFrameAnimator> milkFilling;
  engine::Ref<MilkerAnimal> milkerAnimal;
  engine::Ref<SvgAnimator> milkBucketAnimator;
  engine::Ref<SvgAnimator> cowMilkingAnimator;

  engine::Ref<engine::Transform> milkBucketTransform;
  // Highest fraction accepted for this cow, back to 0 when the next one is ready.
  float currentProgress = 0.0f;
  // Clock time in seconds of the next full-cow sound, not a remaining delay.
  float nextIdleEvent = 0.0f;
  // Id of the latest full-cow sound, kept so that milking can cut it off; -1 when there is none.
  int cowBeingFullSoundId = -1;
  engine::Ref<CowAnimation> currentCow;

  void Start() override;
  void Update() override;
  void OnActivatingMachine() override;
  void OnMachinePoppedUp() override;
  void OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;
  void OnCowReadyToBeMilked(AiCowBrain* cow);
  // The second argument matters only when showing; hiding is immediate either way.
  void ToggleMilkBucket(bool isActive, bool shouldAnimate);
  // Expects a fraction from 0 to 1, as nothing here clamps it.
  void UpdateMilkFillingFrame(float fraction);

  bool IsBehaviour() const override { return true; }

 private:
  void ScheduleCowFull();
};

}  // namespace farm
