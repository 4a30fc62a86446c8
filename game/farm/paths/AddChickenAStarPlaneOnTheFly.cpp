/*
 * Looks up the plane object by a name chosen from the active scene and passes its AStarPlane to
 * the Pathfinding on the same object as this component.
 */
#include "game/farm/paths/AddChickenAStarPlaneOnTheFly.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/Pathfinding.h"

namespace farm {

namespace {

// The plane object's name in the scenes that have one; none elsewhere.
const char* PlaneNameFor(const std::string& scene) {
  if (scene == "Eggs") return AddChickenAStarPlaneOnTheFly::kEggsPlane;
  if (scene == "FarmScreen") return AddChickenAStarPlaneOnTheFly::kFarmScreenPlane;
  return nullptr;
}

}  // namespace

void AddChickenAStarPlaneOnTheFly::Start() {
  AStarPlane* plane = nullptr;
  if (const char* name = PlaneNameFor(engine::World::Current().Scenes().GetActiveScene().Name())) {
    engine::SceneObject* object = engine::ObjectFinder::Find(name);
    if (!object) {
      engine::Log::Error("Could not find AStar plane - Rooster");
    } else {
      plane = object->GetComponent<AStarPlane>();
    }
  }
  // The plane is null, and handed over all the same, when the scene has no plane name, the object
  // is not found or it carries no AStarPlane; only a failed find is logged.
  if (auto* pathfinding = GetComponent<Pathfinding>()) pathfinding->SetNewAStarPlane(plane);
}

}  // namespace farm
