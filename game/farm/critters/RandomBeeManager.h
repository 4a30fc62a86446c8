/*
 * Declares the component that holds the shared list of paths and the bees that fly them. FlyBee is
 * registered for calls by name, while ContinueFly is called by a bee when its flight ends.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/PathAnimation.h"
#include "game/farm/critters/RandomBeeController.h"

namespace farm {

// Hands the ambient bees their random paths.
class RandomBeeManager : public engine::Component {
  ENGINE_TYPE(RandomBeeManager, engine::Component)

 public:
  static void Reflect(engine::Fields<RandomBeeManager>& f) {
    f.Add("paths", &RandomBeeManager::paths)
        .Add("randomBeeControllers", &RandomBeeManager::randomBeeControllers)
        .Method("FlyBee", &RandomBeeManager::FlyBee);
  }

  std::vector<engine::Ref<engine::PathAnimation>> paths;
  // FlyBee searches in this order, so the first resting bee goes first; empty entries are skipped.
  std::vector<engine::Ref<RandomBeeController>> randomBeeControllers;

  void FlyBee();
  void ContinueFly(RandomBeeController* bee);
  bool IsBehaviour() const override { return false; }

 private:
  engine::PathAnimation* RandomPath() const;
};

}  // namespace farm
