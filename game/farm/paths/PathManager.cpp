/*
 * Turns a lane or a pair of points into world positions to walk along, by asking the plane for
 * grid nodes and converting each node back to a world point. The static calls go through the one
 * manager registered for the current world; without one they give an empty list or null. Awake
 * claims that registration and OnDestroy gives it up, so the static calls depend on a manager
 * having woken first. A failed request is logged as a warning and comes back as an empty list.
 */
#include "game/farm/paths/PathManager.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

// Held as a service of the world and not as a plain static, so the registration belongs to one
// world.
struct PathManagerInstance : engine::WorldService {
  engine::Ref<PathManager> instance;
};

PathManagerInstance* Slot() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Service<PathManagerInstance>() : nullptr;
}

// A value outside the three lanes is named as the centre lane, as the lookups below treat it, with
// its number added: 7 reads "Center (value 7)".
std::string LaneName(PathType type) {
  switch (type) {
    case PathType::Left: return "Left";
    case PathType::Right: return "Right";
    case PathType::Center: return "Center";
  }
  return "Center (value " + std::to_string(static_cast<int>(type)) + ")";
}

std::string PointText(engine::Vector3 p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

}  // namespace

PathManager* PathManager::Instance() {
  PathManagerInstance* slot = Slot();
  return slot ? slot->instance.Get() : nullptr;
}

std::vector<engine::Vector3> PathManager::GetPath(PathType pathType, bool reversed) {
  if (PathManager* manager = Instance()) return manager->LanePath(pathType, reversed);
  engine::Log::Warning("PathManager: no path manager in the scene for lane " + LaneName(pathType));
  return {};
}

std::vector<engine::Vector3> PathManager::GetPath(engine::Vector3 start, engine::Vector3 end) {
  if (PathManager* manager = Instance()) return manager->PointPath(start, end);
  engine::Log::Warning("PathManager: no path manager in the scene for a path from " + PointText(start) + " to " +
                       PointText(end));
  return {};
}

CustomerArea* PathManager::GetArea(PathType pathType) {
  PathManager* manager = Instance();
  return manager ? manager->GetAreaFromType(pathType) : nullptr;
}

CustomerArea* PathManager::GetAreaFromType(PathType pathType) const {
  if (pathType == PathType::Right) return rightArea.Get();
  if (pathType == PathType::Left) return leftArea.Get();
  return centerArea.Get();
}

std::vector<engine::Vector3> PathManager::LanePath(PathType pathType, bool reversed) const {
  const auto& waypoints = pathType == PathType::Right ? right : pathType == PathType::Left ? left : center;
  AStarPlane* plane = aStarPlane.Get();
  // Both end waypoints are dereferenced below, so both must be set. A lane with a single waypoint
  // passes and asks for a path from that point to itself.
  const bool ends = !waypoints.empty() && waypoints.front() && waypoints.back();
  std::optional<Korvo::NodeList> nodes;
  if (plane && ends) nodes = plane->GetPath(waypoints.front()->Position(), waypoints.back()->Position());
  if (!nodes) {
    // The suffix names the first cause found, the plane before the waypoints. No suffix means both
    // were there and the search gave no path.
    engine::Log::Warning("PathManager: no path on lane " + LaneName(pathType) +
                         (!plane ? " (no plane)" : !ends ? " (its waypoints are missing)" : ""));
    return {};
  }
  // Reversing the finished list, and not searching from the far end, makes the way back use the
  // same nodes as the way in.
  if (reversed) std::reverse(nodes->begin(), nodes->end());
  std::vector<engine::Vector3> points;
  points.reserve(nodes->size());
  // Nodes are only ever set through a plane, so the plane needs no second check here.
  for (const Korvo::Node* node : *nodes) points.push_back(plane->GetNodeToWorldPosition(*node));
  return points;
}

std::vector<engine::Vector3> PathManager::PointPath(engine::Vector3 start, engine::Vector3 end) const {
  AStarPlane* plane = aStarPlane.Get();
  std::optional<Korvo::NodeList> nodes;
  if (plane) nodes = plane->GetPath(start, end);
  if (!nodes) {
    engine::Log::Warning("PathManager: no path from " + PointText(start) + " to " + PointText(end) +
                         (plane ? "" : " (no plane)"));
    return {};
  }
  std::vector<engine::Vector3> points;
  points.reserve(nodes->size());
  for (const Korvo::Node* node : *nodes) points.push_back(plane->GetNodeToWorldPosition(*node));
  return points;
}

void PathManager::Awake() {
  PathManagerInstance* slot = Slot();
  if (!slot) return;
  // The first manager keeps the slot and a later one removes its whole scene object, not just this
  // component.
  if (slot->instance && slot->instance.Get() != this) {
    engine::SceneObject::Destroy(GetSceneObject());
    return;
  }
  slot->instance = engine::Ref<PathManager>(this);
}

void PathManager::OnDestroy() {
  PathManagerInstance* slot = Slot();
  // Only the registered manager clears the slot; a duplicate turned away in Awake must not
  // unregister the first one.
  if (slot && slot->instance.Get() == this) slot->instance = {};
}

}  // namespace farm
