#pragma once
#include "engine/core/Component.h"

namespace farm {

// Finds the plane for a walker made during play, by the active scene, and hands it to the
// walker's Pathfinding.
class AddChickenAStarPlaneOnTheFly : public engine::Component {
  ENGINE_TYPE(AddChickenAStarPlaneOnTheFly, engine::Component)

 public:
  static constexpr const char* kEggsPlane = "AStarPlane";
  static constexpr const char* kFarmScreenPlane = "RoosterAStarPlane";

  void Start() override;
};

}  // namespace farm
