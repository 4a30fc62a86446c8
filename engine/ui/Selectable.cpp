/*
 * Keeps a control's look in step with its input state. The event handlers record press, hover and
 * selection in flags, and EvaluateAndTransition then derives a single state from those flags and
 * passes it to DoStateTransition, which tints the target graphic or swaps its sprite.
 * Interactability also depends on canvas groups, so it is polled in Update and compared with
 * lastInteractable_.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
  // A graphic that was already assigned wins; this lookup only fills an empty reference.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Recorded before the first transition so that the next Update sees no change and does not start
  // a second one.
  lastInteractable_ = IsInteractable();
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // The flags are dropped so that a press or hover from before does not show when the control is
  // enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  // Calls DoStateTransition directly, because EvaluateAndTransition checks for an active component
  // and would pick Disabled for a control that is not interactable.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // Canvas groups change without telling anyone; follow them.
  const bool now = IsInteractable();
  if (now == lastInteractable_) return;
  lastInteractable_ = now;
  EvaluateAndTransition();
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // A control that is switched off gives up the selection, but only if it holds it; another
  // object's selection stays.
  if (!interactable) {
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == GetSceneObject()) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  // Stored here as well, or Update would notice the same change and start the transition again.
  lastInteractable_ = IsInteractable();
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(GetSceneObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order is the priority. A selected control under the pointer shows Selected, not
  // Highlighted, and while held down it shows Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // Does nothing while the event system is already changing its selection, so a call made from a
  // selection handler does not nest.
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(GetSceneObject());
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!IsActiveAndEnabled()) return;
  DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  switch (transition) {
    case Transition::ColorTint: {
      // The state's colour is scaled by colorMultiplier, and an instant change is a fade of zero
      // duration.
      Color tint = colors.normalColor;
      switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
      }
      graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      auto* image = dynamic_cast<Image*>(graphic);
      // Only an Image has a sprite to override; other graphics are left as they are.
      if (!image) break;
      switch (state) {
        // Normal has no sprite of its own: clearing the override removes whatever an earlier state
        // put there.
        case SelectionState::Normal: image->overrideSprite = nullptr; break;
        case SelectionState::Highlighted: image->overrideSprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: image->overrideSprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: image->overrideSprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: image->overrideSprite = spriteState.disabledSprite; break;
      }
      break;
    }
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation != NavigationMode::None) {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetSceneObject(), eventData);
  }
  // Set even when the control is not interactable. CurrentSelectionState still answers Disabled
  // then, but if the control becomes interactable while held, Update moves it to Pressed.
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

}  // namespace engine
