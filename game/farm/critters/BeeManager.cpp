/*
 * Matches flowers with idle honey bees. Each request starts two independent routines: one looks
 * for a bee until it finds one, the other sends an ambient bee after a fixed delay, whether or not
 * a honey bee was free.
 */
#include "game/farm/critters/BeeManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace farm {

void BeeManager::Awake() {
  engine::Transform* container = beeContainer ? beeContainer.Get() : GetTransform();
  // Honey bees wait switched off between flights, so the inactive ones count too.
  for (BeeController* bee : container->GetSceneObject()->GetComponentsInChildren<BeeController>(true)) {
    if (bee->Enabled()) bees.emplace_back(bee);
  }
}

void BeeManager::FlyToFlowerMessage(engine::Object* path) {
  // The cast gives null for a null argument as well as for an object of another type, so both end
  // in the warning.
  auto* beePath = dynamic_cast<BeePath*>(path);
  if (!beePath) {
    engine::Log::Warning("BeeManager: FlyToFlower needs a flower's BeePath");
    return;
  }
  FlyToFlower(beePath);
}

void BeeManager::FlyToFlower(BeePath* path) {
  if (!path) return;
  StartRoutine(GiveFlight(engine::Ref<BeePath>(path)));
  StartRoutine(SendAmbientBee());
}

engine::Routine BeeManager::GiveFlight(engine::Ref<BeePath> path) {
  // The Ref turns empty when the flower's path is destroyed, which ends the wait; otherwise the
  // bees are searched again every beeSearchInterval.
  while (path) {
    for (const auto& bee : bees) {
      if (bee && !bee->IsFlying()) {
        bee->FlyToFlower(path.Get());
        co_return;
      }
    }
    co_await engine::Seconds(beeSearchInterval);
  }
}

engine::Routine BeeManager::SendAmbientBee() {
  co_await engine::Seconds(ambientBeeDelay);
  if (RandomBeeManager* ambient = randomBeeManager.Get()) ambient->FlyBee();
}

void BeeManager::ResetInitPosition() {
  for (const auto& bee : bees) {
    if (!bee) continue;
    engine::Transform* t = bee->GetTransform();
    engine::Vector3 local = t->LocalPosition();
    // Only bees below the line are raised: with initPositionY at 2, a local y of 0.5 becomes 2 and
    // a 3 stays.
    if (local.y < initPositionY) {
      local.y = initPositionY;
      t->SetLocalPosition(local);
    }
  }
}

}  // namespace farm
