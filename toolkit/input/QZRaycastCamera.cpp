/*
 * Registers its object's camera with QZRaycaster on Start and takes it out again on destruction.
 */
#include "toolkit/input/QZRaycastCamera.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "toolkit/input/QZRaycaster.h"

namespace QZCommon {

void QZRaycastCamera::Start() {
  if (!GetCamera()) {
    engine::Log::Error("QZRaycastCamera: no camera attached to " + GetSceneObject()->Name());
    return;
  }
  QZRaycaster::AddRaycastCamera(this);
}

// Also runs when Start found no camera; the raycaster ignores one it never listed.
void QZRaycastCamera::OnDestroy() { QZRaycaster::RemoveRaycastCamera(this); }

}  // namespace QZCommon
