/*
 * Declares a relay that listens to one machine and raises simpler events of its own, with lastStep
 * remembering how far through the thresholds it has come.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// Turns a machine's events into scene-bound ones, with a step each time progress passes the
// next threshold.
class MachineProgressCall : public engine::Component {
  ENGINE_TYPE(MachineProgressCall, engine::Component)

 public:
  static void Reflect(engine::Fields<MachineProgressCall>& f) {
    f.Add("goodsMachine", &MachineProgressCall::goodsMachine)
        .Add("steps", &MachineProgressCall::steps)
        .Method("Reset", &MachineProgressCall::Reset);
  }

  engine::Ref<GoodsMachine> goodsMachine;
  int lastStep = -1;
  // Keep these ascending: the scan starts at lastStep and stops at the first threshold below the
  // progress.
  std::vector<float> steps;
  // Carries lastStep divided by the number of steps: reaching 2 of 4 raises 0.5, the last one 1.
  engine::Event<float> OnStepHandler;
  engine::Event<> OnAddGoodToMachineHandler;
  engine::Event<> OnGoodDoneHandler;
  engine::Event<float> OnRotateProgressHandler;
  engine::Event<> OnMachinePoppedUpHandler;

  void Reset();
  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnProgress(float progress);
};

}  // namespace farm
