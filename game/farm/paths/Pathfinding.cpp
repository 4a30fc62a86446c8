/*
 * Forwards path requests and conversions between grid nodes and world points to the plane held at
 * that moment, and stores no path itself. Convert a path before handing over another plane: the
 * conversion uses the current plane, not the one that produced the nodes.
 */
#include "game/farm/paths/Pathfinding.h"

#include "game/farm/paths/AStarPlane.h"

namespace farm {

std::optional<Korvo::NodeList> Pathfinding::RequestPath(engine::Vector3 startPos, engine::Vector3 endPos) {
  AStarPlane* plane = astarPlane.Get();
  if (!plane) return std::nullopt;
  return plane->GetPath(startPos, endPos);
}

std::optional<std::vector<engine::Vector3>> Pathfinding::ConvertNodesToWorldPos(
    const std::optional<Korvo::NodeList>& listOfNodes) {
  AStarPlane* plane = astarPlane.Get();
  // An empty list differs from no list: it gives an empty vector, while a missing list gives none.
  if (!listOfNodes || !plane) return std::nullopt;
  std::vector<engine::Vector3> points;
  points.reserve(listOfNodes->size());
  for (const Korvo::Node* node : *listOfNodes) points.push_back(plane->GetNodeToWorldPosition(*node));
  return points;
}

engine::Vector3 Pathfinding::ConvertNodeToWorldPos(const Korvo::Node& node) {
  AStarPlane* plane = astarPlane.Get();
  return plane ? plane->GetNodeToWorldPosition(node) : engine::Vector3::Zero();
}

Korvo::Node* Pathfinding::ConvertWorldPosToNode(engine::Vector3 worldPos) {
  AStarPlane* plane = astarPlane.Get();
  return plane ? plane->GetClosestNodeToWorldPosition(worldPos) : nullptr;
}

}  // namespace farm
