#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineController.h"
#include "game/lines/jam/JamFruitTypes.h"

namespace farm {

class FruitMachineFeedback;

// The fruit tree: one input per fruit, the input's controller id being the fruit's. A tapped fruit
// falls and becomes a fruit good of its kind where it lands, and grows again a while later.
class FruitMachineController : public MachineController {
  ENGINE_TYPE(FruitMachineController, MachineController)

 public:
  static constexpr float kRegrowDelay = 3.0f;

  static void Reflect(engine::Fields<FruitMachineController>&) {}

  engine::Ref<FruitMachineFeedback> feedback;
  engine::Ref<InputConnector> inputConnector;
  JamFruitTypes nextGoodsFruitType = JamFruitTypes::Apple;

  void Start() override;
  void OnInputComplete(int id) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;

  void PickFruit(int id);
  void SpawnFruit(int id);
  void SpawnGoods(engine::Vector3 position, int id);
  static JamFruitTypes GetTypeFromControllerId(int id);

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
