#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/machines/MachineFeedback.h"

namespace farm {

class FruitMachineController;

// The fruit tree's motion and sound: a picked fruit shakes, drops to the ground and turns into
// its good; later it grows back where it hung.
class FruitMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(FruitMachineFeedback, MachineFeedback)

 public:
  static constexpr float kShakeTime = 0.2f;
  static constexpr float kFallTime = 0.4f;
  static constexpr float kGroundY = 0.1f;
  static constexpr float kFallTowardsViewer = 2.0f;
  static constexpr float kLyingTime = 0.2f;
  static constexpr float kGrowTime = 0.5f;

  static void Reflect(engine::Fields<FruitMachineFeedback>& f) { f.Add("fruits", &FruitMachineFeedback::fruits); }

  // Index = fruit id = the fruit's controller id.
  std::vector<engine::Ref<engine::Transform>> fruits;
  engine::Ref<FruitMachineController> controller;
  std::map<int, engine::Vector3> fruitStartPos;

  void Start() override;
  void StartFruitFallingAnimation(int id);
  void StartFruitRespawning(int id);

  bool IsBehaviour() const override { return true; }

 private:
  engine::Transform* Fruit(int id) const;
  void Fall(int id);
  void Landed(int id);
};

}  // namespace farm
