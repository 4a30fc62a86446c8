#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/paths/Grid.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace farm {

class AStarPlane;

// The plane's obstacles: the first collider of each direct child. They never collide in play;
// box colliders block the nodes under them.
class AStarStaticCollisionManager : public engine::Component {
  ENGINE_TYPE(AStarStaticCollisionManager, engine::Component)

 public:
  std::vector<engine::Ref<engine::Collider>> listOfStaticColliders;

  void StoreChildColliders();
  void DisableColliders();
  void Initialize();
  void UpdateGridWithStaticCollision(AStarPlane& plane, Korvo::Grid& grid);
  void CalculateBoxCollider(engine::BoxCollider& boxCollider, AStarPlane& plane, Korvo::Grid& grid);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
