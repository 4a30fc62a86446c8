/*
 * Runs a drag from touch to release, with currentTouch.fingerId as the state: kNoFingerId means
 * idle. While idle and enabled, the object listens to its receivers; HandleOnTouch swaps that for
 * the sender's touching and touch-up events, and Release swaps it back. Gravity on the object's
 * body is switched off for the drag and restored afterwards if it was on. The virtual hooks run
 * just before the matching public event is raised, so listeners see the subclass's work already
 * done.
 */
#include "toolkit/input/QZDrag.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace QZCommon {
namespace {

// The sender as it stands, without creating one (at application end it may be gone).
QZTouchEventSender* ExistingSender() {
  return QZTouchEventSender::Initialized() ? QZTouchEventSender::Instance() : nullptr;
}

}  // namespace

engine::Rigidbody* QZDrag::MyRigidbody() {
  // A missing body is remembered too: after the first lookup this accessor does not search again,
  // while the touch and release code asks for the component each time.
  if (!rigidbodyLookedUp_) {
    myRigidbody = GetComponent<engine::Rigidbody>();
    rigidbodyLookedUp_ = true;
  }
  return myRigidbody.Get();
}

void QZDrag::Awake() {
  // Empty references go first, so a list holding nothing but those still falls back to the
  // receiver on this object.
  std::erase_if(touchReceivers, [](const auto& receiver) { return !receiver; });
  if (touchReceivers.empty()) {
    if (auto* own = GetComponent<QZRaycastReceiver>()) touchReceivers.emplace_back(own);
  }
  if (touchReceivers.empty()) {
    FailSetup("no QZRaycastReceiver to start a drag");
  } else {
    SetDraggingEnabled(true);
  }
  // Gives clamping a camera before the first touch; HandleOnTouch later replaces it with the
  // camera of the hit.
  if (engine::Camera* main = engine::Camera::Main()) raycastCamera = main;
  myRigidbody = GetComponent<engine::Rigidbody>();
  rigidbodyLookedUp_ = true;
}

void QZDrag::FailSetup(const std::string& message) {
  if (setupFailed_) return;
  engine::Log::Error(GetTypeInfo().Name() + " on " + GetSceneObject()->Name() + ": " + message +
                     "; dragging stays disabled");
  // A subclass may fail after the base Awake has already enabled dragging, so the receiver
  // subscriptions are taken off again here.
  SetDraggingEnabled(false);
  setupFailed_ = true;
}

void QZDrag::HandleOnTouch(QZRaycastHit hit) {
  // A second finger cannot take over a running drag.
  if (userDragging() || setupFailed_) return;
  UnsubscribeReceivers();
  if (QZTouchEventSender* sender = QZTouchEventSender::Instance()) {
    sender->OnTouching.Add(this, &QZDrag::HandleOnTouching);
    sender->OnTouchUp.Add(this, &QZDrag::HandleOnReleaseAnywhere);
  }
  currentTouch = hit.touch;
  raycastCamera = hit.camera;
  if (engine::Camera* camera = raycastCamera.Get()) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform()->Position());
    // Finger minus object, in screen units: a touch at (120, 80) on an object seen at (100, 50)
    // gives (20, 30). It is set before the touch hook, so a subclass can replace it there.
    initialOffset = {currentTouch.touchPosition.x - screen.x, currentTouch.touchPosition.y - screen.y};
  }
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    gravityWasActive = body->useGravity;
    body->useGravity = false;
  }
  ApplySpecificBehaviourOnTouch(hit);
  OnDragStart.Raise(this);
}

void QZDrag::HandleOnTouching(QZTouch touch) {
  // The sender reports other fingers as well; only the one that began this drag may move it.
  if (!userDragging() || touch.fingerId != currentTouch.fingerId) return;
  currentTouch = touch;
  ApplySpecificBehaviourOnUpdateWhileDragging();
  OnDragging.Raise(this);
}

void QZDrag::HandleOnReleaseAnywhere(QZTouch touch) {
  if (touch.fingerId != currentTouch.fingerId) return;
  Release(touch, true);
}

void QZDrag::Release(const QZTouch& touch, bool callHook) {
  auto* body = GetComponent<engine::Rigidbody>();
  if (gravityWasActive && body) body->useGravity = true;
  // A drag started by a direct call while dragging is disabled leaves the receivers unsubscribed
  // when it ends.
  if (draggingEnabled) SubscribeReceivers();
  UnsubscribeSender();
  if (callHook) ApplySpecificBehaviourOnReleased(touch);
  OnDragStop.Raise(this);
  // Cleared last: during the release hook and OnDragStop, userDragging() is still true and
  // CurrentTouch() still names the finger. ForceStopDragging also passes currentTouch itself by
  // reference, so an earlier reset would change `touch` under the hook.
  currentTouch.fingerId = QZTouch::kNoFingerId;
}

bool QZDrag::ForceStartDragging(QZTouch touch, engine::Camera* camera, float distance) {
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay({touch.touchPosition.x, touch.touchPosition.y, 0.0f});
  for (const auto& receiver : touchReceivers) {
    QZRaycastReceiver* target = receiver.Get();
    if (!target) continue;
    auto* collider = target->GetComponent<engine::Collider>();
    engine::RaycastHit hit;
    if (!collider || !collider->Raycast(ray, hit, distance)) continue;
    HandleOnTouch({touch, hit.point, camera});
    return true;
  }
  return false;
}

void QZDrag::ForceStopDragging() {
  if (userDragging()) Release(currentTouch, true);
}

void QZDrag::EnableDrag() {
  if (!setupFailed_) SetDraggingEnabled(true);
}

void QZDrag::DisableDrag() {
  // Release still finds draggingEnabled true and subscribes the receivers again; the next call
  // removes those subscriptions.
  if (userDragging()) Release(currentTouch, true);
  SetDraggingEnabled(false);
}

void QZDrag::CancelDrag() {
  if (userDragging()) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (gravityWasActive && body) body->useGravity = true;
    if (draggingEnabled) SubscribeReceivers();
    UnsubscribeSender();
  }
  OnDragStop.Raise(this);
  currentTouch.fingerId = QZTouch::kNoFingerId;
}

void QZDrag::SetDraggingEnabled(bool enabled) {
  // Repeated calls change nothing, so enabling twice does not reset a drag that is under way.
  if (enabled == draggingEnabled) return;
  if (enabled) {
    SubscribeReceivers();
    currentTouch.fingerId = QZTouch::kNoFingerId;
    draggingEnabled = true;
    return;
  }
  UnsubscribeReceivers();
  if (QZTouchEventSender* sender = ExistingSender()) sender->OnTouchUp.Remove(this, &QZDrag::HandleOnReleaseAnywhere);
  draggingEnabled = false;
}

void QZDrag::SubscribeReceivers() {
  for (const auto& receiver : touchReceivers) {
    QZRaycastReceiver* target = receiver.Get();
    if (!target) continue;
    // One subscription per receiver, however often enabling and releases come round.
    target->OnTouch.Remove(this, &QZDrag::HandleOnTouch);
    target->OnTouch.Add(this, &QZDrag::HandleOnTouch);
  }
}

void QZDrag::UnsubscribeReceivers() {
  for (const auto& receiver : touchReceivers) {
    if (QZRaycastReceiver* target = receiver.Get()) target->OnTouch.Remove(this, &QZDrag::HandleOnTouch);
  }
}

void QZDrag::UnsubscribeSender() {
  QZTouchEventSender* sender = ExistingSender();
  if (!sender) return;
  sender->OnTouching.Remove(this, &QZDrag::HandleOnTouching);
  sender->OnTouchUp.Remove(this, &QZDrag::HandleOnReleaseAnywhere);
}

void QZDrag::Update() {
  if (setupFailed_) return;
  // The hook for a dragged object is not called from here but from HandleOnTouching, once per
  // touching event. The idle hook needs dragging enabled, unlike its counterpart in FixedUpdate.
  if (!userDragging() && draggingEnabled) ApplySpecificBehaviourOnUpdateWhenNotDragged();
}

void QZDrag::FixedUpdate() {
  if (setupFailed_) return;
  if (userDragging()) {
    ApplySpecificBehaviourOnFixedUpdateWhileDragging();
  } else {
    ApplySpecificBehaviourOnFixedUpdateWhenNotDragged();
  }
}

void QZDrag::LateUpdate() {
  if (setupFailed_) return;
  ApplyClamping();
}

void QZDrag::OnDestroy() { DisableDrag(); }

bool QZDrag::ApplyClamping() {
  engine::Camera* camera = raycastCamera.Get();
  if (!clampIntoScreen || !camera) return false;
  engine::Vector3 position = GetTransform()->Position();
  // Works on a local copy, so the transform stays where it is and only the verdict is returned.
  return ClampIntoScreen(position, camera);
}

bool QZDrag::ClampIntoScreen(engine::Vector3& position, engine::Camera* camera) const {
  if (!camera) return false;
  engine::Vector3 viewport = camera->WorldToViewportPoint(position);
  // Only x and y are limited, the depth is kept: a viewport point (1.2, 0.5) becomes (1, 0.5) at
  // the same distance from the camera.
  viewport.x = std::clamp(viewport.x, 0.0f, 1.0f);
  viewport.y = std::clamp(viewport.y, 0.0f, 1.0f);
  const engine::Vector3 clamped = camera->ViewportToWorldPoint(viewport);
  // The gap is measured from this object's own transform, so callers should pass its position. A
  // gap of 0.05 counts as on screen and leaves `position` untouched; one of 0.3 replaces it.
  if (engine::Vector3::Distance(clamped, GetTransform()->Position()) <= 0.1f) return false;
  position = clamped;
  return true;
}

}  // namespace QZCommon
