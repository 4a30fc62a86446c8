/*
 * Lays a node grid over the world and answers path requests on it. Awake builds the grid, derives
 * the node spacing and then lets the collision manager mark blocked nodes; GetPath turns world
 * points into nodes and hands them to the AStar with this grid.
 */
#include "game/farm/paths/AStarPlane.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"

namespace farm {

void AStarPlane::Awake() {
  astar = engine::Ref<Korvo::AStar>(GetComponent<Korvo::AStar>());
  staticCollision = engine::Ref<AStarStaticCollisionManager>(GetComponent<AStarStaticCollisionManager>());
  if (!astar || !staticCollision) {
    engine::Log::Error("AStarPlane " + Name() + ": needs an AStar and an AStarStaticCollisionManager on its object");
  }
  // Order matters: blocking nodes calls back into GetClosestNodeToWorldPosition, which needs both
  // the grid and the node sizes.
  CreateGrid();
  StoreGridData();
  if (!staticCollision) return;
  staticCollision->Initialize();
  staticCollision->UpdateGridWithStaticCollision(*this, *gridToUse);
}

// Every node of the new grid is Normal, so calling this again drops the blocked nodes until
// collision is applied anew.
void AStarPlane::CreateGrid() { gridToUse = std::make_shared<Korvo::Grid>(sizeX, sizeY); }

void AStarPlane::StoreGridData() {
  nodeSizeX = gridSize.x / static_cast<float>(sizeX);
  nodeSizeY = gridSize.y / static_cast<float>(sizeY);
}

std::optional<Korvo::NodeList> AStarPlane::GetPath(engine::Vector3 startPos, engine::Vector3 endPos) {
  return GetPath(GetClosestNodeToWorldPosition(startPos), GetClosestNodeToWorldPosition(endPos));
}

std::optional<Korvo::NodeList> AStarPlane::GetPath(Korvo::Node* startNode, Korvo::Node* endNode) {
  if (!astar || !gridToUse || !startNode || !endNode) return std::nullopt;
  return astar->FindPath(startNode, endNode, gridToUse);
}

Korvo::Node* AStarPlane::GetClosestNodeToWorldPosition(engine::Vector3 position) const {
  if (!gridToUse || gridToUse->GetNodes().empty()) return nullptr;
  const engine::Vector3 offset = position - GetTransform()->Position();
  // With a gridSize of 10 over 5 nodes the spacing is 2: an offset of 5.2 gives 2.6, so column 3,
  // and an offset of 30 is clamped to column 4.
  const int column = engine::Mathf::Clamp(engine::Mathf::RoundToInt(offset.x / nodeSizeX), 0, gridToUse->sizeX - 1);
  const int row = engine::Mathf::Clamp(engine::Mathf::RoundToInt(offset.z / nodeSizeY), 0, gridToUse->sizeY - 1);
  return gridToUse->GetNodeFromPosition(column, row);
}

engine::Vector3 AStarPlane::GetNodeToWorldPosition(const Korvo::Node& node) const {
  return GetTransform()->Position() +
         engine::Vector3(nodeSizeX * static_cast<float>(node.xPosition), 0.0f, nodeSizeY * static_cast<float>(node.yPosition));
}

}  // namespace farm
