/*
 * Switches one graphic between a configured pressed colour and the colour it started with.
 * Initialize stores the starting colour, and the two Show methods then write one or the other;
 * without a target graphic all three do nothing.
 */
#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace QZ::MyCenter::Core::UI {

// One graphic of a pressable button that takes another colour while the button is held.
struct QZMyCenterUIButtonPressedEffect {
  engine::Ref<engine::Graphic> _targetGraphic;
  engine::Color _pressedColor = engine::Color::White();
  // Not reflected, because Initialize reads it from the graphic; it stays white if that never ran.
  engine::Color defaultColor = engine::Color::White();

  static void Reflect(engine::Fields<QZMyCenterUIButtonPressedEffect>& f) {
    f.Add("_targetGraphic", &QZMyCenterUIButtonPressedEffect::_targetGraphic)
        .Add("_pressedColor", &QZMyCenterUIButtonPressedEffect::_pressedColor);
  }

  void Initialize() {
    if (engine::Graphic* graphic = _targetGraphic.Get()) defaultColor = graphic->color;
  }
  void ShowPressedColors() const {
    if (engine::Graphic* graphic = _targetGraphic.Get()) graphic->color = _pressedColor;
  }
  void ShowDefaultColors() const {
    if (engine::Graphic* graphic = _targetGraphic.Get()) graphic->color = defaultColor;
  }
};

}  // namespace QZ::MyCenter::Core::UI
