#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/effects/AnimatedFlow.h"
#include "game/foundation/machines/MachineController.h"

namespace farm {

// The flavouring machine: the milk runs in, a button chooses the kind, and the good leaves from
// the chosen bottle one level up.
class MilkFlavoringMachineController : public MachineController {
  ENGINE_TYPE(MilkFlavoringMachineController, MachineController)

 public:
  static void Reflect(engine::Fields<MilkFlavoringMachineController>& f) {
    f.Add("generalFlow", &MilkFlavoringMachineController::generalFlow);
  }

  engine::Ref<AnimatedFlow> generalFlow;

  void Start() override;
  void OnInputComplete(int controllerId) override;
  void CreateGood(engine::Vector3 position);

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
