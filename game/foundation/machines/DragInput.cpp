/*
 * Turns drag events and trigger contacts into progress. Contacts are tracked in
 * colliderIdsTriggered while the object moves, and a drag stop counts as a release only if at
 * least one target is touched at that moment. Enough releases complete the input and start the
 * count again.
 */
#include "game/foundation/machines/DragInput.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace farm {

void DragInput::Start() {
  if (dragOnPlane) {
    Listen(dragOnPlane->OnDragStart, [this](QZCommon::QZDrag*) { OnDragStarted(); });
    Listen(dragOnPlane->OnDragStop, [this](QZCommon::QZDrag*) { OnDragStopped(); });
  }
  if (!draggingObject) return;
  draggingObjEventListener =
      engine::Ref<QZCommon::ColliderEventListener>(draggingObject->GetComponent<QZCommon::ColliderEventListener>());
  if (draggingObjEventListener) {
    Listen(draggingObjEventListener->OnTriggerEnterEvent, [this](engine::Collider* c) { OnTriggerEntered(c); });
    Listen(draggingObjEventListener->OnTriggerExitEvent, [this](engine::Collider* c) { OnTriggerExited(c); });
  }
  dragObjectStartPosition = draggingObject->Position();
}

void DragInput::Update() {
  if (!draggingObject) return;
  for (auto& follower : transformsWhichFollows) {
    if (follower) follower->SetPosition(draggingObject->Position());
  }
}

int DragInput::TargetId(const engine::Collider* collider) const {
  for (size_t i = 0; i < targetColliders.size(); ++i) {
    if (targetColliders[i].Get() == collider) return static_cast<int>(i);
  }
  return -1;
}

// Ids are kept in order of contact, so front() is the earliest target still touched.
void DragInput::OnTriggerEntered(engine::Collider* other) {
  const int id = TargetId(other);
  if (id != -1) colliderIdsTriggered.push_back(id);
}

// A collider that is no target gives -1, which is never stored, so nothing is erased for it.
void DragInput::OnTriggerExited(engine::Collider* other) {
  auto found = std::find(colliderIdsTriggered.begin(), colliderIdsTriggered.end(), TargetId(other));
  if (found != colliderIdsTriggered.end()) colliderIdsTriggered.erase(found);
}

void DragInput::OnDragStarted() {
  // Id -1 stands for no target; the fraction is the progress made before this drag, such as 1/3
  // after one of three releases.
  InputProgressing(static_cast<float>(releaseCounter) / static_cast<float>(noOfReleasesToComplete), -1, GetTypeInfo());
}

void DragInput::OnDragStopped() {
  if (!colliderIdsTriggered.empty()) {
    ++releaseCounter;
    // With noOfReleasesToComplete at 3, successive counted drops report about 0.33, 0.67 and 1.0,
    // and the third completes.
    const float progress = static_cast<float>(releaseCounter) / static_cast<float>(noOfReleasesToComplete);
    InputProgressing(progress, colliderIdsTriggered.front(), GetTypeInfo());
    if (progress >= 1.0f) {
      InputComplete();
      releaseCounter = 0;
    }
  }
  if (isReturningOnRelease) ReturnDraggingObject();
}

void DragInput::ReturnDraggingObject() {
  if (draggingObject) engine::Tweens::Move(draggingObject.Get(), dragObjectStartPosition, 0.25f);
}

}  // namespace farm
