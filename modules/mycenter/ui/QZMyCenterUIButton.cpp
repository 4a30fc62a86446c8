/*
 * Replaces a button's tint with colour effects driven by pointer events. Initialize finds the
 * button and hooks pointer down and up on its object; those handlers run the effects, while clicks
 * still go through the button's own onClick. Initialize has to run first, because the other
 * methods do nothing without the stored button.
 */
#include "modules/mycenter/ui/QZMyCenterUIButton.h"

#include "engine/core/SceneObject.h"

namespace QZ::MyCenter::Core::UI {

using engine::EventTrigger;

void QZMyCenterUIButton::Initialize() {
  engine::Button* button = GetSceneObject()->GetComponentInChildren<engine::Button>(true);
  _button = button;
  if (!button) return;
  // The effects show the pressed state; the button's own tint would fight them.
  button->transition = engine::Selectable::Transition::None;
  engine::SceneObject* object = button->GetSceneObject();
  EventTrigger* trigger = object->GetComponent<EventTrigger>();
  if (!trigger) trigger = object->AddComponent<EventTrigger>();
  _eventTrigger = trigger;
  // Drops whatever entries the trigger already held, so a second Initialize does not leave two
  // handlers for one press.
  trigger->triggers.clear();
  trigger->AddListener(EventTrigger::EventTriggerType::PointerDown, [self = engine::Ref<QZMyCenterUIButton>(this)](
                                                                         engine::PointerEventData&) {
    if (self) self->OnPressed();
  });
  trigger->AddListener(EventTrigger::EventTriggerType::PointerUp, [self = engine::Ref<QZMyCenterUIButton>(this)](
                                                                       engine::PointerEventData&) {
    if (self) self->OnReleased();
  });
  // Each effect copies its graphic's present colour as the default, so this must run while the
  // button is not shown pressed.
  for (QZMyCenterUIButtonPressedEffect& effect : _pressedEffects) effect.Initialize();
}

// An empty action, or a call before Initialize has found a button, adds nothing and reports
// nothing.
void QZMyCenterUIButton::AddOnClickListener(std::function<void()> onClickAction) {
  if (engine::Button* button = _button.Get(); button && onClickAction) {
    button->onClick.AddListener(this, [onClickAction = std::move(onClickAction)] { onClickAction(); });
  }
}

// The trigger is a component apart from the button, so the interactable state is checked here
// before any colour changes.
void QZMyCenterUIButton::OnPressed() {
  engine::Button* button = _button.Get();
  if (!button || !button->IsInteractable()) return;
  for (const auto& effect : _pressedEffects) effect.ShowPressedColors();
}

void QZMyCenterUIButton::OnReleased() {
  engine::Button* button = _button.Get();
  if (!button || !button->IsInteractable()) return;
  for (const auto& effect : _pressedEffects) effect.ShowDefaultColors();
}

}  // namespace QZ::MyCenter::Core::UI
