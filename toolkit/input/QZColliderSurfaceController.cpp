/*
 * Keeps two separate views of the drag surfaces. Notifiers on the registered surfaces drive the
 * counter that InSurface reads, while the raycast finds the listed surface under a screen point.
 * The cast keeps its latest find in pointedObject, also across misses, and the next cast compares
 * it with lastPointedObject before looking again.
 */
#include "toolkit/input/QZColliderSurfaceController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toolkit/input/QZCollisionNotifier.h"

namespace QZCommon {

void QZColliderSurfaceController::Init(QZDragOnColliders* /*drag*/) {
  for (const auto& surface : collidersToConsider) {
    if (engine::SceneObject* object = surface.Get()) RegisterCollider(object);
  }
}

void QZColliderSurfaceController::RegisterCollider(engine::SceneObject* surface) {
  if (!surface) return;
  auto* notifier = surface->GetComponent<QZCollisionNotifier>();
  // A notifier already on the surface is reused, so its other listeners stay subscribed.
  if (!notifier) notifier = surface->AddComponent<QZCollisionNotifier>();
  notifier->OnEnterAction.Add(this, &QZColliderSurfaceController::OnSurfaceEnter);
  notifier->OnExitAction.Add(this, &QZColliderSurfaceController::OnSurfaceExit);
}

// The handlers come off before the notifier is destroyed, and a surface without a notifier is left
// alone.
void QZColliderSurfaceController::UnRegisterCollider(engine::SceneObject* surface) {
  if (!surface) return;
  auto* notifier = surface->GetComponent<QZCollisionNotifier>();
  if (!notifier) return;
  notifier->OnEnterAction.Remove(this, &QZColliderSurfaceController::OnSurfaceEnter);
  notifier->OnExitAction.Remove(this, &QZColliderSurfaceController::OnSurfaceExit);
  engine::Object::Destroy(notifier);
}

void QZColliderSurfaceController::OnSurfaceEnter(engine::SceneObject* /*surface*/) { ++currentNumCollisions; }
void QZColliderSurfaceController::OnSurfaceExit(engine::SceneObject* /*surface*/) { --currentNumCollisions; }

bool QZColliderSurfaceController::IsListed(const engine::SceneObject* object) const {
  for (const auto& surface : collidersToConsider) {
    if (surface == object) return true;
  }
  return false;
}

bool QZColliderSurfaceController::RaycastTouchPointOnColliders(engine::Vector3 screenPoint, engine::Camera* camera,
                                                               engine::SceneObject* /*object*/,
                                                               std::optional<engine::Vector3>& hitPosition,
                                                               std::optional<engine::Vector3>& hitNormal) {
  // Reports the change the previous cast found.
  if (pointedObject && !OnPointedObjectChanged.Empty() && pointedObject != lastPointedObject && lastPointedObject) {
    OnPointedObjectChanged.Raise();
  }
  // Must follow the comparison above. If casts find A and then B, the event comes at the start of
  // the third cast; the first surface found raises nothing, as lastPointedObject is still empty.
  if (pointedObject) lastPointedObject = pointedObject;
  if (!camera) return false;

  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  int mask = useMask ? colliderLayerMask : camera->cullingMask;
  // Never the dragged object itself, nor anything sharing its layer.
  mask &= ~(1 << GetSceneObject()->Layer());
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, maxColliderDistance, mask)) {
    engine::SceneObject* hitObject = hit.collider ? hit.collider->GetSceneObject() : nullptr;
    // Unlisted hits are skipped rather than ending the search, so a listed surface behind one can
    // still be found.
    if (!hitObject || !IsListed(hitObject)) continue;
    pointedObject = hitObject;
    hitPosition = hit.point;
    hitNormal = hit.normal;
    return true;
  }
  return false;
}

}  // namespace QZCommon
