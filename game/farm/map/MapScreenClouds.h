#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace farm {

// Clouds drifting across the map, one started every 10 to 15 s along a random route; a start that
// finds every cloud in flight is skipped.
class MapScreenClouds : public engine::Component {
  ENGINE_TYPE(MapScreenClouds, engine::Component)

 public:
  static void Reflect(engine::Fields<MapScreenClouds>& f) {
    f.Add("startPoints", &MapScreenClouds::startPoints)
        .Add("endPoints", &MapScreenClouds::endPoints)
        .Add("clouds", &MapScreenClouds::clouds)
        .Add("scale", &MapScreenClouds::scale)
        .Add("maxScaleDiff", &MapScreenClouds::maxScaleDiff)
        .Add("minTimeToSpawnCloud", &MapScreenClouds::minTimeToSpawnCloud)
        .Add("maxTimeToSpawnCloud", &MapScreenClouds::maxTimeToSpawnCloud)
        .Add("moveTime", &MapScreenClouds::moveTime);
  }

  // Start i pairs with end i.
  std::vector<engine::Ref<engine::Transform>> startPoints;
  std::vector<engine::Ref<engine::Transform>> endPoints;
  // Each with a renderer on it.
  std::vector<engine::Ref<engine::Transform>> clouds;
  std::vector<engine::Ref<engine::Transform>> cloudPool;
  float scale = 3.0f;
  float maxScaleDiff = 1.0f;
  float minTimeToSpawnCloud = 10.0f;
  float maxTimeToSpawnCloud = 15.0f;
  float moveTime = 30.0f;

  static constexpr float tilt = 30.0f;

  void Start() override;

 private:
  // A random cloud out of the pool; null when every cloud is in flight.
  engine::Transform* GetCloud();
  void PutBackToPool(engine::Transform* cloud);
  void MoveCloud();
  void ScheduleNextCloud();
  static void ShowCloud(engine::Transform* cloud, bool visible);
};

}  // namespace farm
