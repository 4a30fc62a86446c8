#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineController.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// The milking station: its inputs work only while a cow waits at the milking spot; each
// completion makes a bucket of milk half a second later and sends the cow on.
class MilkMilkingMachineController : public MachineController {
  ENGINE_TYPE(MilkMilkingMachineController, MachineController)

 public:
  static void Reflect(engine::Fields<MilkMilkingMachineController>&) {}

  static constexpr float bucketDelay = 0.5f;

  engine::Ref<InputConnector> inputController;
  engine::Ref<AiCowBrain> currentCow;
  Helper::InvokeHandle activeInvoke;

  void Start() override;
  void OnDestroy() override;
  void OnActivatingMachine() override;
  void OnInputComplete(int controllerId) override;
  void OnCowReadyToBeMilked(AiCowBrain* cow);
  void DelayedGoodsCreation();
  void ToggleInput(bool active);

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
