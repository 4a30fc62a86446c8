#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/farm/paths/Grid.h"

namespace Korvo {

// The scene's default grid for searches given none: nodes `size` apart from the world origin.
class GridManager : public engine::Component {
  ENGINE_TYPE(GridManager, engine::Component)

 public:
  int gridSizeX = 2;
  int gridSizeY = 2;
  float size = 1.0f;
  std::shared_ptr<Grid> grid;

  static void Reflect(engine::Fields<GridManager>& f) {
    f.Add("gridSizeX", &GridManager::gridSizeX).Add("gridSizeY", &GridManager::gridSizeY).Add("size", &GridManager::size);
  }

  static GridManager* Instance();
  // Each acts on the registered manager; none, or the origin, without one.
  static Grid* GetGrid();
  static std::shared_ptr<Grid> GetGridShared();
  static Node* GetClosestNodeToWorldPosition(engine::Vector3 position);
  static engine::Vector3 GetWorldPosition(const Node& node);
  static int GetDistance(const Node& nodeA, const Node& nodeB);

  Grid* InternalGetGrid() const { return grid.get(); }
  Node* InternalGetClosestNodeToWorldPosition(engine::Vector3 position) const;
  engine::Vector3 InternalGetWorldPosition(const Node& node) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Korvo
