/*
 * Moves the dragged object across surfaces by passing each finger point to the surface controller
 * and the resulting target to the lerper. Without physics the lerper's answer is set as the
 * position at once. With physics the touching event only stores targetPos, and the fixed steps
 * turn it into velocity changes on the body. A finger that leaves the surfaces puts the object
 * into the same motion as after a release, until a later cast hits again.
 */
#include "toolkit/input/QZDragOnColliders.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace QZCommon {

void QZDragOnColliders::Awake() {
  // The base comes first: it finds the receivers and enables dragging, which the FailSetup calls
  // below undo when a component is missing.
  QZDrag::Awake();
  if (!GetComponent<engine::Rigidbody>()) {
    FailSetup("needs a Rigidbody on its object");
    return;
  }
  if (!GetComponent<QZColliderSurfaceController>()) {
    FailSetup("needs a QZColliderSurfaceController on its object");
    return;
  }
  Init();
}

void QZDragOnColliders::Init() {
  // The base set-up may have failed although both components are present, and SetupDragOnColliders
  // can also arrive here after a failure.
  if (SetupFailed()) return;
  collidersController_ = GetComponent<QZColliderSurfaceController>();
  collidersController_->Init(this);
  // A lerper that was assigned beforehand is kept with its settings; a default one is made only
  // when there is none.
  if (!dragObjectLerper) dragObjectLerper = std::make_shared<QZMultiSurfacesDragObjectLerper>();
  dragObjectLerper->Init();
  if (!dragObjectLerper->usePhysics) {
    engine::Log::Warning("You are not using physics: the rigidbody was set as not kinematic.");
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  }
  BindToLifetime(collidersController_->OnPointedObjectChanged.Connect(this, &QZDragOnColliders::HandlePointedObjectChanged));
}

void QZDragOnColliders::SetupDragOnColliders(float dragSpeed, bool usePhysics, bool interpolateBetweenObjects,
                                             bool clampIntoScreenValue, bool keepInitialTouchOffsetValue,
                                             bool constantSpeed, float maxSpeedOnRelease,
                                             float reduceSpeedAfterReleaseFactor, float speedToSurface) {
  clampIntoScreen = clampIntoScreenValue;
  keepInitialTouchOffset = keepInitialTouchOffsetValue;
  // The lerper must exist before the values are stored; Init then finds it and keeps it. The
  // values must also be in place before Init, which reads usePhysics.
  if (!dragObjectLerper) dragObjectLerper = std::make_shared<QZMultiSurfacesDragObjectLerper>();
  QZMultiSurfacesDragObjectLerper& lerper = *dragObjectLerper;
  lerper.dragSpeed = dragSpeed;
  lerper.usePhysics = usePhysics;
  lerper.interpolateBetweenObjects = interpolateBetweenObjects;
  lerper.constantSpeed = constantSpeed;
  lerper.maxSpeedOnRelease = maxSpeedOnRelease;
  lerper.reduceSpeedAfterReleaseFactor = reduceSpeedAfterReleaseFactor;
  lerper.speedToSurface = speedToSurface;
  Init();
}

void QZDragOnColliders::OnDestroy() {
  // The base releases a running drag, and that release still calls OnEndDrag on the lerper, so the
  // lerper is destroyed only afterwards.
  QZDrag::OnDestroy();
  if (dragObjectLerper) dragObjectLerper->Destroy();
}

void QZDragOnColliders::HandlePointedObjectChanged() {
  if (dragObjectLerper) dragObjectLerper->OnPointedObjectChanged();
}

void QZDragOnColliders::ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) {
  // Replaces the base class's offset with one of the opposite sign, object minus finger. With the
  // finger at (120, 80) and the object at (100, 50) it is (-20, -30); added to the finger point it
  // gives (100, 50) again, so the object does not jump at the first move. Without
  // keepInitialTouchOffset it stays zero and the finger point itself is cast.
  initialOffset = {};
  engine::Camera* camera = hit.camera.Get();
  if (!keepInitialTouchOffset || !camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform()->Position());
  initialOffset = {screen.x - hit.touch.touchPosition.x, screen.y - hit.touch.touchPosition.y};
}

void QZDragOnColliders::MoveTo(const std::optional<engine::Vector3>& position) {
  // An empty value from the lerper means no move in this call.
  if (position) GetTransform()->SetPosition(*position);
}

void QZDragOnColliders::PushBody(const std::optional<engine::Vector3>& velocityChange) {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (body && velocityChange) body->AddForce(*velocityChange, engine::ForceMode::VelocityChange);
}

void QZDragOnColliders::Coast() {
  if (UsesPhysics()) {
    // With physics nothing moves here: the flag makes the fixed steps of this drag take the
    // not-dragged path.
    simulateNotDraggingOnFixedUpdate = true;
    return;
  }
  // The caller has already checked that there is a lerper.
  MoveTo(dragObjectLerper->MoveOnUpdateWithoutPhysicsWhenNotDragged(GetTransform()->Position()));
}

void QZDragOnColliders::ApplySpecificBehaviourOnUpdateWhileDragging() {
  QZColliderSurfaceController* controller = collidersController_.Get();
  if (!controller || !dragObjectLerper) return;
  const engine::Vector3 screenPoint{currentTouch.touchPosition.x + initialOffset.x,
                                    currentTouch.touchPosition.y + initialOffset.y, 0.0f};
  std::optional<engine::Vector3> normal;
  // The cast writes targetPos, which is a member because the fixed steps read it later, between
  // touching events.
  const bool hit =
      controller->RaycastTouchPointOnColliders(screenPoint, raycastCamera.Get(), GetSceneObject(), targetPos, normal);
  setIsInSurface(controller->InSurface());
  if (!hit) {
    Coast();
    return;
  }
  // The finger is back on a surface, so the fixed steps pursue targetPos again.
  simulateNotDraggingOnFixedUpdate = false;
  engine::Transform* transform = GetTransform();
  if (!UsesPhysics()) {
    MoveTo(dragObjectLerper->MoveOnUpdateWithoutPhysicsWhenDragged(transform->Position(), targetPos, isInSurface()));
  }
  // Applies in both modes: even when the body is pushed by physics, the rotation is set directly
  // on the transform.
  if (alignObjectWithColliderNormal && normal) transform->SetForward(*normal);
}

void QZDragOnColliders::ApplySpecificBehaviourOnUpdateWhenNotDragged() {
  if (!dragObjectLerper) return;
  if (UsesPhysics()) {
    PushBody(dragObjectLerper->MoveOnUpdateWithPhysicsWhenNotDragged());
    return;
  }
  MoveTo(dragObjectLerper->MoveOnUpdateWithoutPhysicsWhenNotDragged(GetTransform()->Position()));
}

void QZDragOnColliders::ApplySpecificBehaviourOnFixedUpdateWhileDragging() {
  if (simulateNotDraggingOnFixedUpdate) {
    ApplySpecificBehaviourOnFixedUpdateWhenNotDragged();
    return;
  }
  QZColliderSurfaceController* controller = collidersController_.Get();
  if (controller) setIsInSurface(controller->InSurface());
  // UsesPhysics() also implies that the lerper exists, so it can be used below without a further
  // check.
  if (!targetPos || !UsesPhysics()) return;
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 position = body->Position();
  // Within 0.01 of the target no further push is added; the velocity the body already has is left
  // alone.
  if (engine::Vector3::Distance(*targetPos, position) <= 0.01f) return;
  PushBody(dragObjectLerper->MoveOnFixedUpdateWithPhysicsWhenDragged(position, targetPos, isInSurface(),
                                                                    body->velocity));
}

void QZDragOnColliders::ApplySpecificBehaviourOnFixedUpdateWhenNotDragged() {
  QZColliderSurfaceController* controller = collidersController_.Get();
  if (controller) setIsInSurface(controller->InSurface());
  // With a factor of 1 the release hook has already cancelled the velocity, so there is nothing to
  // slow down. The same test means that a body coasting off the surfaces during a drag is not
  // braked here either.
  if (!UsesPhysics() || dragObjectLerper->reduceSpeedAfterReleaseFactor == 1.0f) return;
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (body) PushBody(dragObjectLerper->MoveOnFixedUpdateWithPhysicsWhenNotDragged(body->velocity));
}

void QZDragOnColliders::ApplySpecificBehaviourOnReleased(const QZTouch& touch) {
  if (!dragObjectLerper) return;
  // The lerper learns of the release first, before the body's velocity may be cancelled below.
  dragObjectLerper->OnEndDrag(touch);
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  // A factor of exactly 1 means "no glide": the body stops at the release.
  if (dragObjectLerper->reduceSpeedAfterReleaseFactor == 1.0f && UsesPhysics() && body) {
    // Adding the negated velocity brings the body to zero: (3, 0, -1) plus (-3, 0, 1).
    body->AddForce(-body->velocity, engine::ForceMode::VelocityChange);
  }
}

bool QZDragOnColliders::ApplyClamping() {
  engine::Camera* camera = raycastCamera.Get();
  if (!clampIntoScreen || !camera) return false;
  engine::Vector3 position = GetTransform()->Position();
  // False here means the object is within the tolerance of the visible area, and its motion goes
  // on undisturbed.
  if (!ClampIntoScreen(position, camera)) return false;
  // The object is not moved back: its glide or push just ends where it is.
  if (UsesPhysics()) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->Sleep();
  }
  if (dragObjectLerper) dragObjectLerper->OnClamping();
  return true;
}

}  // namespace QZCommon
