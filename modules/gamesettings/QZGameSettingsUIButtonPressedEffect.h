/*
 * Swaps one graphic between two colours. Initialize must run before the first press, because it
 * reads the colour that ShowDefaultColors later restores; without a graphic the methods do
 * nothing.
 */
#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace QZ::GameSettings {

// One graphic of a pressable button that takes another colour while the button is held.
struct QZGameSettingsUIButtonPressedEffect {
  engine::Ref<engine::Graphic> targetGraphic;
  engine::Color pressedColor = engine::Color::White();
  // Left out of Reflect because it is taken from the graphic at run time; white only stands until
  // Initialize finds one.
  engine::Color defaultColor = engine::Color::White();

  static void Reflect(engine::Fields<QZGameSettingsUIButtonPressedEffect>& f) {
    f.Add("targetGraphic", &QZGameSettingsUIButtonPressedEffect::targetGraphic)
        .Add("pressedColor", &QZGameSettingsUIButtonPressedEffect::pressedColor);
  }

  void Initialize() {
    if (engine::Graphic* graphic = targetGraphic.Get()) defaultColor = graphic->color;
  }
  void ShowPressedColors() const {
    if (engine::Graphic* graphic = targetGraphic.Get()) graphic->color = pressedColor;
  }
  void ShowDefaultColors() const {
    if (engine::Graphic* graphic = targetGraphic.Get()) graphic->color = defaultColor;
  }
};

}  // namespace QZ::GameSettings
