/*
 * Feeds a cow that the hay touches, then hides the bale and pops it back in place. Start derives
 * the bale's object, transform and drag from hayListener and takes the first child as graphics,
 * which show only during a drag.
 */
#include "game/lines/dairy/HayMinigame.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void HayMinigame::Start() {
  if (!hayListener) return;
  hayObject = engine::Ref<engine::SceneObject>(hayListener->GetSceneObject());
  hayTransform = engine::Ref<engine::Transform>(hayListener->GetTransform());
  hayDragOnPlane = engine::Ref<DragOnPlane>(hayListener->GetComponent<DragOnPlane>());
  // Read at the start, before a drag has moved the bale, because ComeBack returns it here.
  startingPosition = hayTransform->Position();
  if (hayTransform->ChildCount() > 0) hayGraphics = engine::Ref<engine::SceneObject>(hayTransform->GetChild(0)->GetSceneObject());
  if (hayDragOnPlane) {
    Listen(hayDragOnPlane->OnDragStart, [this](QZCommon::QZDrag*) { if (hayGraphics) hayGraphics->SetActive(true); });
    Listen(hayDragOnPlane->OnDragStop, [this](QZCommon::QZDrag*) { if (hayGraphics) hayGraphics->SetActive(false); });
  }
  Listen(hayListener->OnTriggerEnterEvent, [this](engine::Collider* other) { OnTriggerEntered(other); });
  if (hayGraphics) hayGraphics->SetActive(false);
}

void HayMinigame::OnTriggerEntered(engine::Collider* other) {
  AiCowBrain* cow = other ? other->GetComponent<AiCowBrain>() : nullptr;
  if (!cow || !hayObject) return;
  const CowAIStates state = cow->CurrentAIState();
  // A cow that is eating, being brushed or claimed by the UFO is passed over, and the drag simply
  // goes on.
  if (state != CowAIStates::Idle && state != CowAIStates::Walking) return;
  cow->SwitchCowState(CowAIStates::Eating);
  // Ends the drag before the bale is hidden, so it is not still being dragged when ComeBack places
  // it.
  if (hayDragOnPlane) hayDragOnPlane->CancelDrag();
  hayObject->SetActive(false);
  Helper::Invoke(this, [this] { ComeBack(); }, _feedingCooldown);
}

void HayMinigame::ComeBack() {
  if (!hayObject || !hayTransform) return;
  hayTransform->SetPosition(startingPosition);
  // Set to zero before the bale is shown, so it grows from nothing and does not flash at full size
  // first.
  hayTransform->SetLocalScale(engine::Vector3::Zero());
  hayObject->SetActive(true);
  engine::Tweens::Scale(hayTransform.Get(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
}

}  // namespace farm
