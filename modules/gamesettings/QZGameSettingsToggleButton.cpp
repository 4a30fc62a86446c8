/*
 * Keeps a switch row's state and repaints both halves whenever it changes, either by a tap or
 * through SetToggledState.
 */
#include "modules/gamesettings/QZGameSettingsToggleButton.h"

namespace QZ::GameSettings {

void QZGameSettingsToggleButton::Initialize() {
  QZGameSettingsButton::Initialize();
  if (engine::Button* target = button.Get()) {
    target->onClick.AddListener(this, [this] {
      isToggledOn = !isToggledOn;
      Recolor();
    });
  }
  // Paints the starting state even when no button was found.
  Recolor();
}

void QZGameSettingsToggleButton::SetToggledState(bool isOn) {
  isToggledOn = isOn;
  Recolor();
}

// The halves get opposite colour pairs, so exactly one looks active. With isToggledOn false, the
// on half takes the white background and faint text, and the off half takes the highlighted pair.
void QZGameSettingsToggleButton::Recolor() {
  const engine::Color& onTextColor = isToggledOn ? ToggledTextColor : UntoggledTextColor;
  const engine::Color& onBgColor = isToggledOn ? ToggledBackgroundColor : UntoggledBackgroundColor;
  const engine::Color& offTextColor = isToggledOn ? UntoggledTextColor : ToggledTextColor;
  const engine::Color& offBgColor = isToggledOn ? UntoggledBackgroundColor : ToggledBackgroundColor;
  if (engine::Text* text = onText.Get()) text->color = onTextColor;
  if (engine::Image* bg = onBg.Get()) bg->color = onBgColor;
  if (engine::Text* text = offText.Get()) text->color = offTextColor;
  if (engine::Image* bg = offBg.Get()) bg->color = offBgColor;
}

}  // namespace QZ::GameSettings
