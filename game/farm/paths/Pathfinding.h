#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/farm/paths/AStar.h"

namespace farm {

class AStarPlane;

// A walker's handle to the plane it walks on; it holds the plane until handed another.
class Pathfinding : public engine::Component {
  ENGINE_TYPE(Pathfinding, engine::Component)

 public:
  engine::Ref<AStarPlane> astarPlane;

  static void Reflect(engine::Fields<Pathfinding>& f) { f.Add("astarPlane", &Pathfinding::astarPlane); }

  void SetNewAStarPlane(AStarPlane* plane) { astarPlane = engine::Ref<AStarPlane>(plane); }
  // None without a plane or without a path.
  std::optional<Korvo::NodeList> RequestPath(engine::Vector3 startPos, engine::Vector3 endPos);
  // The nodes' world points in order; none for no list or without a plane.
  std::optional<std::vector<engine::Vector3>> ConvertNodesToWorldPos(const std::optional<Korvo::NodeList>& listOfNodes);
  // The origin without a plane.
  engine::Vector3 ConvertNodeToWorldPos(const Korvo::Node& node);
  // None without a plane.
  Korvo::Node* ConvertWorldPosToNode(engine::Vector3 worldPos);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
