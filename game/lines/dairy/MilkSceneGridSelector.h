#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/Pathfinding.h"

namespace farm {

// Picks the path grid that fits the screen's shape and hands it to every walker of the scene.
class MilkSceneGridSelector : public engine::Component {
  ENGINE_TYPE(MilkSceneGridSelector, engine::Component)

 public:
  static constexpr float _roughly4by3 = 1.4f;

  static void Reflect(engine::Fields<MilkSceneGridSelector>& f) {
    f.Add("bigGrid", &MilkSceneGridSelector::bigGrid)
        .Add("smallGrid", &MilkSceneGridSelector::smallGrid)
        .Add("pathfindingAgents", &MilkSceneGridSelector::pathfindingAgents);
  }

  engine::Ref<engine::SceneObject> bigGrid;
  engine::Ref<engine::SceneObject> smallGrid;
  std::vector<engine::Ref<Pathfinding>> pathfindingAgents;
  engine::Ref<AStarPlane> bigPlane;
  engine::Ref<AStarPlane> smallPlane;

  // The plane chosen at start; null before.
  AStarPlane* ActivePlane() const { return activePlane.Get(); }

  void Start() override;

 private:
  engine::Ref<AStarPlane> activePlane;
};

}  // namespace farm
