/*
 * Turns the colliders of child objects into blocked grid nodes. Initialize gathers and disables
 * them, and must run before UpdateGridWithStaticCollision, which walks the gathered list and marks
 * the nodes between the corners of each box.
 */
#include "game/farm/paths/AStarStaticCollisionManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/farm/paths/AStarPlane.h"

namespace farm {

void AStarStaticCollisionManager::StoreChildColliders() {
  // Cleared so that a second call does not list a collider twice.
  listOfStaticColliders.clear();
  engine::SceneObject* self = GetSceneObject();
  for (size_t i = 0; i < self->ChildCount(); ++i) {
    if (auto* collider = self->ChildAt(i)->GetComponent<engine::Collider>()) listOfStaticColliders.emplace_back(collider);
  }
}

void AStarStaticCollisionManager::DisableColliders() {
  for (const auto& collider : listOfStaticColliders) {
    if (collider) collider->SetEnabled(false);
  }
}

void AStarStaticCollisionManager::Initialize() {
  StoreChildColliders();
  DisableColliders();
}

void AStarStaticCollisionManager::UpdateGridWithStaticCollision(AStarPlane& plane, Korvo::Grid& grid) {
  for (const auto& collider : listOfStaticColliders) {
    if (auto* box = dynamic_cast<engine::BoxCollider*>(collider.Get())) CalculateBoxCollider(*box, plane, grid);
  }
}

void AStarStaticCollisionManager::CalculateBoxCollider(engine::BoxCollider& boxCollider, AStarPlane& plane,
                                                       Korvo::Grid& grid) {
  // Initialize left the box disabled; it is enabled just while its bounds are read.
  boxCollider.SetEnabled(true);
  const engine::Bounds bounds = boxCollider.GetBounds();
  boxCollider.SetEnabled(false);
  const engine::Vector3 min = bounds.Min();
  const engine::Vector3 max = bounds.Max();
  const Korvo::Node* firstColumnLastRow = plane.GetClosestNodeToWorldPosition({min.x, 0.0f, max.z});
  const Korvo::Node* lastColumnFirstRow = plane.GetClosestNodeToWorldPosition({max.x, 0.0f, min.z});
  if (!firstColumnLastRow || !lastColumnFirstRow) return;
  // The corners come back clamped into the grid, as GetNodeFromPosition needs. With the plane at
  // the origin and nodes 2 apart, a box from x 1.5 to 4.4 and z 3.6 to 6.3 blocks columns 1 to 2
  // and rows 2 to 3.
  for (int x = firstColumnLastRow->X(); x <= lastColumnFirstRow->X(); ++x) {
    for (int y = lastColumnFirstRow->Y(); y <= firstColumnLastRow->Y(); ++y) {
      grid.GetNodeFromPosition(x, y)->SetNodeType(Korvo::NodeTypes::Blocker);
    }
  }
}

}  // namespace farm
