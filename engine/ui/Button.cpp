/*
 * Sends left clicks and submit events through one check, so onClick fires only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(PointerEventData&) { Press(); }

}  // namespace engine
