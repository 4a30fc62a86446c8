/*
 * Declares the state and hooks of a machine's visible response while jam cooks. The overridden
 * hooks take the goods put in, the progress, the end of the input and the finished good, while the
 * liquid, jar, flow, fire and steam are separate objects reached through references. The state,
 * progress and step fields belong to the object, so one hook can go on from where another stopped.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/effects/AnimatedFlow.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/jam/JamJarToFill.h"
#include "game/lines/jam/JamLiquid.h"

namespace farm {

// The cooker's show: the juice cooks over the fire and runs into the jar in portions, one at
// each quarter of the child's turning.
class JamCookerMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(JamCookerMachineFeedback, MachineFeedback)

 public:
  enum class CookerStates { Idle = 0, Intro = 1, Working = 2, Done = 3 };

  // Splits the full progress of 1 into four portions of 0.25.
  static constexpr int _noOfSteps = 4;

  static void Reflect(engine::Fields<JamCookerMachineFeedback>& f) {
    f.Add("jamLiquid", &JamCookerMachineFeedback::jamLiquid)
        .Add("jamJar", &JamCookerMachineFeedback::jamJar)
        .Add("jamFlow", &JamCookerMachineFeedback::jamFlow)
        .Add("fireAnimator", &JamCookerMachineFeedback::fireAnimator)
        .Add("fireParticles", &JamCookerMachineFeedback::fireParticles)
        .Add("steamParticle", &JamCookerMachineFeedback::steamParticle);
  }

  engine::Ref<JamLiquid> jamLiquid;
  engine::Ref<JamJarToFill> jamJar;
  engine::Ref<AnimatedFlow> jamFlow;
  engine::Ref<SvgAnimator> fireAnimator;
  std::vector<engine::Ref<EffectController>> fireParticles;
  engine::Ref<EffectController> steamParticle;

  // This field and the three after it are not listed in Reflect: they are running state, and each
  // new object begins idle at step 0.
  CookerStates currentState = CookerStates::Idle;
  float currentProgress = 0.0f;
  int currentStep = 0;
  int cookingSoundId = -1;

  void Start() override;
  void OnMachinePoppedUp() override;
  void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) override;
  void OnMachineProgress(int inputControllerId, float percentageDone, MachineStates machineState) override;
  void OnInputComplete(int inputControllerId) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;
  // Takes a reference, so the caller must first check that the good really is a jam.
  void SetupJamColor(const JamData& jam);
  void OnJamFlowComplete();

  bool IsBehaviour() const override { return true; }

 private:
  void StartFlow();
};

}  // namespace farm
