#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/Grid.h"

namespace farm {

class AStarStaticCollisionManager;

// A grid of nodes on the world's X-Z plane: node (0, 0) on the object, the grid extending toward
// +X and +Z (rotation and scale play no part). The box colliders of its children block the nodes
// under them once, when the plane is made.
class AStarPlane : public engine::Component {
  ENGINE_TYPE(AStarPlane, engine::Component)

 public:
  int sizeX = 5;
  int sizeY = 5;
  engine::Vector2 gridSize{10.0f, 10.0f};
  float nodeSizeX = 1.0f;
  float nodeSizeY = 1.0f;
  std::shared_ptr<Korvo::Grid> gridToUse;
  engine::Ref<Korvo::AStar> astar;
  engine::Ref<AStarStaticCollisionManager> staticCollision;
  bool drawGizmosOnSelected = false;
  engine::Color gizmosColor{1.0f, 0.0f, 0.0f, 1.0f};

  static void Reflect(engine::Fields<AStarPlane>& f) {
    f.Add("sizeX", &AStarPlane::sizeX)
        .Add("sizeY", &AStarPlane::sizeY)
        .Add("gridSize", &AStarPlane::gridSize)
        .Add("drawGizmosOnSelected", &AStarPlane::drawGizmosOnSelected)
        .Add("gizmosColor", &AStarPlane::gizmosColor);
  }

  // Between the nodes nearest the two points: empty when they share a node, none when unreachable.
  std::optional<Korvo::NodeList> GetPath(engine::Vector3 startPos, engine::Vector3 endPos);
  std::optional<Korvo::NodeList> GetPath(Korvo::Node* startNode, Korvo::Node* endNode);
  // Clamped into the grid; the point's height plays no part.
  Korvo::Node* GetClosestNodeToWorldPosition(engine::Vector3 position) const;
  engine::Vector3 GetNodeToWorldPosition(const Korvo::Node& node) const;

  void CreateGrid();
  void StoreGridData();

  void Awake() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
