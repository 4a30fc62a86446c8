/*
 * Connects the open button's scale animation with its click: Initialize finds the button and hides
 * it at once, and the animation's reports switch tapping on and off.
 */
#include "modules/mycenter/ui/OpenCenterButton.h"

#include "engine/core/SceneObject.h"

namespace QZ::MyCenter::Core::UI {

void OpenCenterButton::Initialize() {
  _button = GetSceneObject()->GetComponentInChildren<engine::Button>(true);
  Hide(true);
}

void OpenCenterButton::AddOnClickListener(std::function<void()> onClickAction) {
  // Does nothing before Initialize has found the button, or for an empty function, which would
  // throw when called.
  if (engine::Button* button = _button.Get(); button && onClickAction) {
    button->onClick.AddListener(this, [onClickAction = std::move(onClickAction)] { onClickAction(); });
  }
}

void OpenCenterButton::ToggleButton(bool show, bool instantly) {
  if (show) Show(instantly);
  else Hide(instantly);
}

void OpenCenterButton::ToggleInteractable(bool toggle) {
  if (engine::Button* button = _button.Get()) button->SetInteractable(toggle);
}

}  // namespace QZ::MyCenter::Core::UI
