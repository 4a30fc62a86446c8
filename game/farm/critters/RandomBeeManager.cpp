/*
 * Picks random paths for the bees. FlyBee sends off one resting bee per call, and ContinueFly
 * gives a bee that has just landed its next path.
 */
#include "game/farm/critters/RandomBeeManager.h"

#include "engine/loop/World.h"

namespace farm {

engine::PathAnimation* RandomBeeManager::RandomPath() const {
  if (paths.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound: three paths need an index from 0 to
  // 2.
  return paths[engine::World::Current().GetRandom().Range(0, static_cast<int>(paths.size()))].Get();
}

void RandomBeeManager::FlyBee() {
  for (const auto& bee : randomBeeControllers) {
    if (bee && !bee->IsFlying()) {
      bee->FlyToPath(RandomPath());
      return;
    }
  }
}

void RandomBeeManager::ContinueFly(RandomBeeController* bee) {
  if (bee && !bee->IsFlying()) bee->FlyToPath(RandomPath());
}

}  // namespace farm
