/*
 * Registers one manager per world and answers static grid queries through it. Awake claims the
 * world's slot, Start makes the grid and OnDestroy frees the slot, so between Awake and Start the
 * manager is registered but has no grid to give.
 */
#include "game/farm/paths/GridManager.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "game/farm/paths/AStar.h"

namespace Korvo {

namespace {

struct GridManagerInstance : engine::WorldService {
  engine::Ref<GridManager> instance;
};

GridManagerInstance* Slot() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Service<GridManagerInstance>() : nullptr;
}

// The nearest node's index, clamped to the grid; size must not be 0 and count must be at least 1.
// With size 2, coordinate 3.4 gives 5.4 / 2 = 2.7, rounded to 3, less 1 is 2, the node at 4.
int Cell(float coordinate, float size, int count) {
  const int cell = engine::Mathf::RoundToInt((coordinate + size) / size) - 1;
  return engine::Mathf::Clamp(cell, 0, count - 1);
}

}  // namespace

GridManager* GridManager::Instance() {
  GridManagerInstance* slot = Slot();
  return slot ? slot->instance.Get() : nullptr;
}

Grid* GridManager::GetGrid() {
  GridManager* manager = Instance();
  return manager ? manager->InternalGetGrid() : nullptr;
}

std::shared_ptr<Grid> GridManager::GetGridShared() {
  GridManager* manager = Instance();
  return manager ? manager->grid : nullptr;
}

Node* GridManager::GetClosestNodeToWorldPosition(engine::Vector3 position) {
  GridManager* manager = Instance();
  return manager ? manager->InternalGetClosestNodeToWorldPosition(position) : nullptr;
}

engine::Vector3 GridManager::GetWorldPosition(const Node& node) {
  GridManager* manager = Instance();
  return manager ? manager->InternalGetWorldPosition(node) : engine::Vector3::Zero();
}

int GridManager::GetDistance(const Node& nodeA, const Node& nodeB) { return AStar::GetDistance(nodeA, nodeB); }

Node* GridManager::InternalGetClosestNodeToWorldPosition(engine::Vector3 position) const {
  if (!grid || grid->GetNodes().empty()) return nullptr;
  return grid->GetNodeFromPosition(Cell(position.x, size, grid->sizeX), Cell(position.z, size, grid->sizeY));
}

engine::Vector3 GridManager::InternalGetWorldPosition(const Node& node) const {
  return {size * static_cast<float>(node.xPosition), 0.0f, size * static_cast<float>(node.yPosition)};
}

void GridManager::Awake() {
  GridManagerInstance* slot = Slot();
  if (!slot) return;
  if (slot->instance && slot->instance.Get() != this) {
    // The first manager keeps the slot; a later one takes its whole object with it.
    engine::SceneObject::Destroy(GetSceneObject());
    return;
  }
  slot->instance = engine::Ref<GridManager>(this);
}

void GridManager::Start() {
  // A manager that does not hold the slot makes no grid.
  if (Instance() != this) return;
  grid = std::make_shared<Grid>(gridSizeX, gridSizeY);
}

void GridManager::OnDestroy() {
  GridManagerInstance* slot = Slot();
  // A duplicate's destruction must leave the first manager registered.
  if (slot && slot->instance.Get() == this) slot->instance = {};
}

}  // namespace Korvo
