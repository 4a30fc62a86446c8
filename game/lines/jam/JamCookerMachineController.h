#pragma once
#include "game/foundation/machines/MachineController.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// The cooker lets the jam settle before the open jar leaves: the good is made a while after the
// input completes, not at once.
class JamCookerMachineController : public MachineController {
  ENGINE_TYPE(JamCookerMachineController, MachineController)

 public:
  static constexpr float kJarLeavesAfter = 2.0f;

  static void Reflect(engine::Fields<JamCookerMachineController>&) {}

  void Start() override;
  void OnInputComplete(int controllerId) override;
  void SpawnJam();

  bool IsBehaviour() const override { return true; }

 private:
  // One jar per bucket: a turn that completes again while the jar waits makes no second one.
  bool spawnPending_ = false;
};

}  // namespace farm
