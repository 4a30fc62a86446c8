/*
 * Routes touches from QZTouchEventSender to the receivers under them. The sender's events lead to
 * Cast, which asks FindHit for a collider and raises the receiver event that matches the touch
 * phase. The camera list, the subscription and the slot for the latest press live in one world
 * service. Adding a camera starts the listening, and removing the last one ends it.
 */
#include "toolkit/input/QZRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace QZCommon {
namespace {

struct RaycasterState : engine::WorldService {
  bool detectMove = true;
  engine::Ref<QZRaycastReceiver> lastTouchedDetector;
  std::vector<engine::Ref<QZRaycastCamera>> raycastCameraList;
  bool subscribed = false;
  // Meaningful only while subscribed; Unlisten hands them back to the sender.
  engine::EventToken upToken, touchingToken, downToken;
};

RaycasterState& State() { return engine::World::Current().Service<RaycasterState>(); }

// A destroyed entry, or one without a camera, sorts as depth 0.
float DepthOf(const engine::Ref<QZRaycastCamera>& entry) {
  const QZRaycastCamera* raycastCamera = entry.Get();
  const engine::Camera* camera = raycastCamera ? raycastCamera->GetCamera() : nullptr;
  return camera ? camera->depth : 0.0f;
}

}  // namespace

bool QZRaycaster::DetectMove() { return State().detectMove; }
void QZRaycaster::SetDetectMove(bool detect) { State().detectMove = detect; }
QZRaycastReceiver* QZRaycaster::LastTouchedDetector() { return State().lastTouchedDetector.Get(); }
bool QZRaycaster::IsListening() { return State().subscribed; }

std::vector<QZRaycastCamera*> QZRaycaster::RaycastCameras() {
  std::vector<QZRaycastCamera*> cameras;
  for (const auto& entry : State().raycastCameraList) {
    if (QZRaycastCamera* camera = entry.Get()) cameras.push_back(camera);
  }
  return cameras;
}

void QZRaycaster::AddRaycastCamera(QZRaycastCamera* camera) {
  Listen();
  RaycasterState& state = State();
  auto& list = state.raycastCameraList;
  std::erase_if(list, [](const auto& entry) { return !entry; });
  // Adding a camera twice keeps one entry, so a touch is not cast through it twice.
  if (camera && std::find(list.begin(), list.end(), camera) == list.end()) list.emplace_back(camera);
  // Depths 0, 5 and 2 end up as 5, 2, 0. Sorting happens only here, so a depth changed later
  // counts from the next camera added.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return DepthOf(a) > DepthOf(b); });
}

void QZRaycaster::RemoveRaycastCamera(QZRaycastCamera* camera) {
  RaycasterState& state = State();
  auto& list = state.raycastCameraList;
  if (!camera) return;
  auto it = std::find(list.begin(), list.end(), camera);
  // An unknown camera changes nothing, so listening started by EnableRaycast with an empty list
  // goes on.
  if (it == list.end()) return;
  list.erase(it);
  // Destroyed entries are dropped before the empty test, or they would keep the raycaster
  // listening for nobody.
  std::erase_if(list, [](const auto& entry) { return !entry; });
  if (list.empty()) Unlisten();
}

void QZRaycaster::EnableRaycast() { Listen(); }

void QZRaycaster::DisableRaycast() {
  // The cameras stay listed, so EnableRaycast can resume with them. The slot is cleared so that an
  // earlier press cannot become a tap afterwards.
  Unlisten();
  State().lastTouchedDetector = nullptr;
}

void QZRaycaster::Listen() {
  RaycasterState& state = State();
  // A second subscription would raise every receiver event twice.
  if (state.subscribed) return;
  state.subscribed = true;
  QZTouchEventSender* sender = QZTouchEventSender::Instance();
  if (!sender) return;
  state.upToken = sender->OnTouchUp.Add(&QZRaycaster::OnTouchUp);
  state.touchingToken = sender->OnTouching.Add(&QZRaycaster::OnTouching);
  state.downToken = sender->OnTouchDown.Add(&QZRaycaster::OnTouchDown);
}

void QZRaycaster::Unlisten() {
  RaycasterState& state = State();
  if (!state.subscribed) return;
  state.subscribed = false;
  // Instance() creates the sender on first use; asking Initialized() first avoids making one
  // merely to unsubscribe from it.
  QZTouchEventSender* sender = QZTouchEventSender::Initialized() ? QZTouchEventSender::Instance() : nullptr;
  if (!sender) return;
  sender->OnTouchUp.Remove(state.upToken);
  sender->OnTouching.Remove(state.touchingToken);
  sender->OnTouchDown.Remove(state.downToken);
}

void QZRaycaster::OnTouchDown(QZTouch touch) { Cast(touch); }

void QZRaycaster::OnTouching(QZTouch touch) {
  // Checked before casting, which spares a physics query per finger and frame while move detection
  // is off.
  if (DetectMove()) Cast(touch);
}

void QZRaycaster::OnTouchUp(QZTouch touch) {
  // The cast must come first: it compares the receiver with the slot that the next line clears.
  // Canceled touches arrive here too; they raise nothing but still clear the slot.
  Cast(touch);
  State().lastTouchedDetector = nullptr;
}

bool QZRaycaster::FindHit(const QZTouch& touch, engine::RaycastHit& hit, engine::Camera*& camera) {
  for (QZRaycastCamera* raycastCamera : RaycastCameras()) {
    engine::Camera* candidate = raycastCamera->GetCamera();
    if (!candidate || !candidate->Enabled()) continue;
    // Skips this camera only; a later one with blockedByUI off may still take the touch.
    if (touch.isOverUI && raycastCamera->blockedByUI) continue;
    const engine::Ray ray = candidate->ScreenPointToRay({touch.touchPosition.x, touch.touchPosition.y, 0.0f});
    if (engine::Physics::Raycast(ray, hit, raycastCamera->rayDistance, raycastCamera->mask)) {
      camera = candidate;
      return true;
    }
  }
  return false;
}

void QZRaycaster::Cast(const QZTouch& touch) {
  engine::RaycastHit hit;
  engine::Camera* camera = nullptr;
  if (!FindHit(touch, hit, camera)) return;
  // The collider nearest the camera takes the touch, with a receiver or without one.
  auto* receiver = hit.collider->GetSceneObject()->GetComponent<QZRaycastReceiver>();
  // The search has already stopped at this collider, so a missing or disabled receiver swallows
  // the touch and no further camera is tried.
  if (!receiver || !receiver->Enabled()) return;
  const QZRaycastHit raycastHit{touch, hit.point, camera};
  RaycasterState& state = State();
  switch (touch.touchPhase) {
    case engine::TouchPhase::Ended: {
      // Read before the release handlers run, since one of them may clear the slot, for instance
      // through DisableRaycast. Press and lift on A raise OnRelease and then OnTouchAndRelease;
      // press on A and lift on B raise only B's OnRelease.
      const bool wasLastTouched = state.lastTouchedDetector == receiver;
      receiver->OnReceiverRelease(raycastHit);
      if (wasLastTouched) receiver->OnReceiverTouchAndRelease(raycastHit);
      break;
    }
    case engine::TouchPhase::Began:
      // Set before the event, so handlers already see this receiver as the last touched.
      state.lastTouchedDetector = receiver;
      receiver->OnReceiverTouch(raycastHit);
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      if (state.detectMove) receiver->OnReceiverTouching(raycastHit);
      break;
    case engine::TouchPhase::Canceled:
      // The finger is gone, not lifted here: neither a release nor a move.
      break;
  }
}

}  // namespace QZCommon
