/*
 * Keeps a toggle's state, its graphic's alpha and its group in step. Clicks and submits pass
 * through Flip, which ends in Set; Set stores the state, consults the group, then fades the
 * graphic and raises the event. Membership of the group follows the enabled state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(this);
    // A toggle enabled while on silently turns the others of its group off.
    if (isOn_) group->NotifyToggleOn(this, false);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  // Stored before the group is asked: a toggle going off must not count itself in AnyTogglesOn,
  // and one going on must already count, so that the others may go off.
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  if (group && IsActiveAndEnabled()) {
    // A group that may not be all off keeps this one on.
    if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      isOn_ = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Flip();
}

void Toggle::OnSubmit(PointerEventData&) { Flip(); }

}  // namespace engine
