/*
 * Replaces a button's built-in tint with the colours of its pressed effects. Initialize finds the
 * button and listens for pointer down and up on its object; these events reach OnPressed and
 * OnReleased, which recolour each effect. Clicks take a separate path through AddOnClickListener.
 */
#include "modules/gamesettings/QZGameSettingsUIButton.h"

#include "engine/core/SceneObject.h"

namespace QZ::GameSettings {

using engine::EventTrigger;

void QZGameSettingsUIButton::Initialize() {
  engine::Button* button = GetSceneObject()->GetComponentInChildren<engine::Button>(true);
  button_ = button;
  if (!button) return;
  // The effects show the pressed state; the button's own tint would fight them.
  button->transition = engine::Selectable::Transition::None;
  engine::SceneObject* object = button->GetSceneObject();
  EventTrigger* trigger = object->GetComponent<EventTrigger>();
  if (!trigger) trigger = object->AddComponent<EventTrigger>();
  eventTrigger_ = trigger;
  // Drops triggers already present, including those of an earlier Initialize, so one press is not
  // handled twice.
  trigger->triggers.clear();
  trigger->AddListener(EventTrigger::EventTriggerType::PointerDown, [self = engine::Ref<QZGameSettingsUIButton>(this)](
                                                                         engine::PointerEventData&) {
    if (self) self->OnPressed();
  });
  trigger->AddListener(EventTrigger::EventTriggerType::PointerUp, [self = engine::Ref<QZGameSettingsUIButton>(this)](
                                                                       engine::PointerEventData&) {
    if (self) self->OnReleased();
  });
  // Each effect records its graphic's present colour as the one to return to, so this must run
  // while the button is not held.
  for (QZGameSettingsUIButtonPressedEffect& effect : pressedEffects) effect.Initialize();
}

// Needs Initialize first, since button_ is empty until then; without a button or with an empty
// function, nothing is added.
void QZGameSettingsUIButton::AddOnClickListener(std::function<void()> onClickAction) {
  if (engine::Button* button = button_.Get(); button && onClickAction) {
    button->onClick.AddListener(this, [onClickAction = std::move(onClickAction)] { onClickAction(); });
  }
}

void QZGameSettingsUIButton::OnPressed() {
  engine::Button* button = button_.Get();
  // A button that is not interactable shows no reaction to a press.
  if (!button || !button->IsInteractable()) return;
  for (const auto& effect : pressedEffects) effect.ShowPressedColors();
}

void QZGameSettingsUIButton::OnReleased() {
  engine::Button* button = button_.Get();
  if (!button || !button->IsInteractable()) return;
  for (const auto& effect : pressedEffects) effect.ShowDefaultColors();
}

}  // namespace QZ::GameSettings
