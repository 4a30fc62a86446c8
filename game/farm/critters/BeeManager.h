#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/farm/critters/BeeController.h"
#include "game/farm/critters/BeePath.h"
#include "game/farm/critters/RandomBeeManager.h"

namespace farm {

// Sends the first free honey bee to each ready flower, and a few seconds later one more
// ambient bee out for company.
class BeeManager : public engine::Component {
  ENGINE_TYPE(BeeManager, engine::Component)

 public:
  static constexpr float beeSearchInterval = 1.0f;
  static constexpr float ambientBeeDelay = 3.0f;

  static void Reflect(engine::Fields<BeeManager>& f) {
    f.Add("beeContainer", &BeeManager::beeContainer)
        .Add("initPositionY", &BeeManager::initPositionY)
        .Add("randomBeeManager", &BeeManager::randomBeeManager)
        .Method("FlyToFlower", &BeeManager::FlyToFlowerMessage)
        .Method("ResetInitPosition", &BeeManager::ResetInitPosition);
  }

  engine::Ref<engine::Transform> beeContainer;
  std::vector<engine::Ref<BeeController>> bees;
  float initPositionY = 0.0f;
  engine::Ref<RandomBeeManager> randomBeeManager;

  void Awake() override;
  void FlyToFlower(BeePath* path);
  void ResetInitPosition();
  bool IsBehaviour() const override { return false; }

 private:
  // The scene binds a flower's ready event here with that flower's path as the argument.
  void FlyToFlowerMessage(engine::Object* path);
  engine::Routine GiveFlight(engine::Ref<BeePath> path);
  engine::Routine SendAmbientBee();
};

}  // namespace farm
