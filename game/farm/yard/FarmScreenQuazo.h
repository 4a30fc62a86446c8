#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/AnimalAnimationType.h"
#include "game/foundation/economy/AnimalType.h"
#include "game/foundation/economy/CustomerReactionType.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/farm/characters/Animal.h"

namespace farm {

class FarmStall;

// The title character in the farm yard: pushes the wheelbarrow with the new goods to their stall,
// unloads them and walks back to its place, and greets and cheers the customers.
class FarmScreenQuazo : public engine::Component {
  ENGINE_TYPE(FarmScreenQuazo, engine::Component)

 public:
  using GoodList = std::vector<std::shared_ptr<GoodData>>;

  static void Reflect(engine::Fields<FarmScreenQuazo>& f) {
    f.Add("animal", &FarmScreenQuazo::animal)
        .Add("smilingTime", &FarmScreenQuazo::smilingTime)
        .Add("arrivePoint", &FarmScreenQuazo::arrivePoint)
        .Add("farmPoint", &FarmScreenQuazo::farmPoint)
        .Add("goodPoints", &FarmScreenQuazo::goodPoints)
        .Add("wheelBarrow", &FarmScreenQuazo::wheelBarrow)
        .Add("isMoving", &FarmScreenQuazo::isMoving);
  }

  static constexpr float walkToStallTime = 5.5f;
  static constexpr float walkBackTime = 2.0f;
  static constexpr float pauseAtStall = 0.5f;
  static constexpr float viewShrinkTime = 0.2f;
  static constexpr float barrowShrinkTime = 0.3f;
  static constexpr float goodbyeDelayAllOpen = 1.0f;
  static constexpr float goodbyeDelay = 3.0f;

  engine::Ref<Animal> animal;
  float smilingTime = 1.0f;
  engine::Ref<engine::Transform> arrivePoint;
  engine::Ref<engine::Transform> farmPoint;
  std::vector<engine::Ref<engine::Transform>> goodPoints;
  engine::Ref<engine::Transform> wheelBarrow;
  bool isMoving = false;
  std::vector<engine::Ref<GoodVisualizer>> visualizers;
  // The inventory's new-goods list itself.
  std::shared_ptr<GoodList> goodsToDistribute;

  // Without a stall it only stands; with one it delivers the new goods there.
  void Initalize(FarmStall* stall);
  // The gesture with a smile and a voice.
  void PlayAnimation(AnimalAnimationType type);

  void Awake() override;
  void Start() override;

 private:
  void OnArrivedAtStall(AnimalType type);
  void OnAnimalReceivedGood(CustomerReactionType reaction);
  void OnServedCustomers();
  void ArrivedAtStall();
  void WalkBack();
  void ArrivedAtFarmPoint();
  // Follows the path in `duration`; with no point to follow it stands at `end` and arrives at once.
  void Walk(const std::vector<engine::Vector3>& path, engine::Vector3 end, float duration, void (FarmScreenQuazo::*then)());
  void Face(engine::Vector3 from, engine::Vector3 to);

  engine::Ref<FarmStall> targetStall;
  engine::Tween walk;
};

}  // namespace farm
