/*
 * At start, adds a drag component to its own object, configures it, then registers colliderToDrag
 * with the surface controller found there.
 */
#include "game/foundation/scene/AddDragOnCollidersOnRunTimeTest.h"

#include "engine/core/Log.h"
#include "toolkit/input/QZColliderSurfaceController.h"
#include "toolkit/input/QZDragOnColliders.h"

namespace farm {

void AddDragOnCollidersOnRunTimeTest::Start() {
  auto* drag = GetSceneObject()->AddComponent<QZCommon::QZDragOnColliders>();
  drag->SetupDragOnColliders(10.0f, false, false, false, false, false, 1.0f, 0.1f, 96.0f);
  auto* surfaces = GetComponent<QZCommon::QZColliderSurfaceController>();
  // The controller must already be on this object; without it the drag stays added but no surface
  // is registered.
  if (!surfaces) {
    engine::Log::Warning("AddDragOnCollidersOnRunTimeTest " + GetSceneObject()->Name() + " has no QZColliderSurfaceController.");
    return;
  }
  surfaces->RegisterCollider(colliderToDrag.Get());
}

}  // namespace farm
