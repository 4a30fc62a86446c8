/*
 * Keeps hidden clouds in a pool and sends them one at a time along a random route. Start fills the
 * pool and begins a chain in which MoveCloud launches a cloud if it can and ScheduleNextCloud
 * calls MoveCloud again after a random wait. A finished flight puts its cloud back, so flights
 * overlap whenever moveTime outlasts the wait.
 */
#include "game/farm/map/MapScreenClouds.h"

#include <algorithm>

#include "engine/anim/VectorRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void MapScreenClouds::Start() {
  cloudPool.clear();
  for (auto& cloud : clouds) {
    if (!cloud) continue;
    ShowCloud(cloud.Get(), false);
    cloudPool.push_back(cloud);
  }
  MoveCloud();
}

void MapScreenClouds::ShowCloud(engine::Transform* cloud, bool visible) {
  // Cloud art is vector art or a mesh; either renderer is switched.
  engine::SceneObject* object = cloud->GetSceneObject();
  if (auto* vector = object->GetComponent<engine::VectorRenderer>()) vector->SetEnabled(visible);
  if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetEnabled(visible);
}

engine::Transform* MapScreenClouds::GetCloud() {
  // Clouds destroyed since they were pooled are dropped first, so the pick below cannot land on a
  // dead reference.
  std::erase_if(cloudPool, [](const engine::Ref<engine::Transform>& cloud) { return !cloud; });
  if (cloudPool.empty()) return nullptr;
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(cloudPool.size()));
  engine::Transform* cloud = cloudPool[static_cast<size_t>(pick)].Get();
  cloudPool.erase(cloudPool.begin() + pick);
  return cloud;
}

void MapScreenClouds::PutBackToPool(engine::Transform* cloud) {
  ShowCloud(cloud, false);
  cloudPool.emplace_back(cloud);
}

void MapScreenClouds::MoveCloud() {
  const size_t routes = std::min(startPoints.size(), endPoints.size());
  // Routes are checked first, so a cloud never leaves the pool without a flight to bring it back.
  engine::Transform* cloud = routes > 0 ? GetCloud() : nullptr;
  if (cloud) {
    engine::Random& random = engine::World::Current().GetRandom();
    const size_t route = static_cast<size_t>(random.Range(0, static_cast<int>(routes)));
    ShowCloud(cloud, true);
    // With the defaults 3 and 1 the scale falls between 2 and 4.
    cloud->SetLocalScale(engine::Vector3::One() * (scale + random.Range(-maxScaleDiff, maxScaleDiff)));
    cloud->SetLocalEulerAngles(engine::Vector3(tilt, 0.0f, 0.0f));
    if (startPoints[route]) cloud->SetPosition(startPoints[route]->Position());
    // With no end point the cloud hovers where it is for moveTime, then returns to the pool.
    const engine::Vector3 end = endPoints[route] ? endPoints[route]->Position() : cloud->Position();
    engine::Ref<MapScreenClouds> self(this);
    engine::Ref<engine::Transform> flying(cloud);
    engine::Tweens::Move(cloud, end, moveTime).SetEase(engine::Ease::Linear).OnComplete([self, flying] {
      if (self && flying) self->PutBackToPool(flying.Get());
    });
  }
  // Outside the if, so a skipped start still keeps the chain going.
  ScheduleNextCloud();
}

void MapScreenClouds::ScheduleNextCloud() {
  const float wait = engine::World::Current().GetRandom().Range(minTimeToSpawnCloud, maxTimeToSpawnCloud);
  engine::Ref<MapScreenClouds> self(this);
  Helper::Invoke(this, [self] {
    if (self) self->MoveCloud();
  }, wait);
}

}  // namespace farm
