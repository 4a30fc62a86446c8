/*
 * Joins the brush's drag events and trigger contacts into one brushing session, whose cow is
 * currentCow. It opens when a dragged brush enters an idle or walking cow, and it ends in
 * StopBrushing, reached by letting go, by the delay after leaving her, or by destruction. Other
 * cows touched meanwhile are ignored.
 */
#include "game/lines/dairy/BrushMinigame.h"

#include "engine/physics/Collider.h"

namespace farm {

void BrushMinigame::Start() {
  if (!brushListener) return;
  brushDragOnPlane = engine::Ref<DragOnPlane>(brushListener->GetComponent<DragOnPlane>());
  if (brushDragOnPlane) {
    Listen(brushDragOnPlane->OnDragStart, [this](QZCommon::QZDrag*) { isBrushActive = true; });
    Listen(brushDragOnPlane->OnDragStop, [this](QZCommon::QZDrag*) {
      isBrushActive = false;
      StopBrushing();
    });
  }
  Listen(brushListener->OnTriggerEnterEvent, [this](engine::Collider* other) { OnEntered(other); });
  Listen(brushListener->OnTriggerExitEvent, [this](engine::Collider* other) { OnExited(other); });
}

void BrushMinigame::OnEntered(engine::Collider* other) {
  if (!isBrushActive || !other) return;
  AiCowBrain* cow = other->GetComponent<AiCowBrain>();
  if (!cow) return;
  if (!currentCow) {
    const CowAIStates state = cow->CurrentAIState();
    if (state != CowAIStates::Idle && state != CowAIStates::Walking) return;
    currentCow = engine::Ref<AiCowBrain>(cow);
    cow->SwitchCowState(CowAIStates::Brush);
    if (hairFallOffFX) hairFallOffFX->Play(0.0f);
    if (bugFallOffFX) bugFallOffFX->Play(0.0f);
    return;
  }
  // The brush is back on the same cow before the delay ran out, so brushing goes on without a new
  // state switch or effect start.
  if (currentCow.Get() == cow) {
    Helper::CancelInvoke(stopBrushInvoke);
    stopBrushInvoke = {};
  }
}

void BrushMinigame::OnExited(engine::Collider* other) {
  if (!other || !currentCow || other->GetComponent<AiCowBrain>() != currentCow.Get()) return;
  // Replaces a countdown still running, so the half second counts from the latest exit.
  Helper::CancelInvoke(stopBrushInvoke);
  stopBrushInvoke = Helper::Invoke(this, [this] { StopBrushing(); }, kLeaveTime);
}

void BrushMinigame::StopBrushing() {
  Helper::CancelInvoke(stopBrushInvoke);
  stopBrushInvoke = {};
  AiCowBrain* cow = currentCow.Get();
  if (!cow) return;
  // Cleared before the state switch, so a nested call to StopBrushing would find no cow and
  // return.
  currentCow = {};
  cow->SwitchCowState(CowAIStates::DoneWithMilking);
  if (hairFallOffFX) hairFallOffFX->Stop();
  if (bugFallOffFX) bugFallOffFX->Stop();
}

void BrushMinigame::OnDestroy() { StopBrushing(); }

}  // namespace farm
