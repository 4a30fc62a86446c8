/*
 * Plain data with usable defaults: one tint per control state, plus a multiplier and a fade time,
 * all registered by name for reflection.
 */
#pragma once
#include "engine/core/Fields.h"
#include "engine/math/Color.h"

namespace engine {

// The tints of a control's states for a colour-tint transition.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  // The same grey as the pressed tint; only the alpha of about one half tells the two apart.
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;

  static void Reflect(Fields<ColorBlock>& fields) {
    // A field left out of this chain would be unknown to whatever reads the reflected fields.
    fields.Add("normalColor", &ColorBlock::normalColor)
        .Add("highlightedColor", &ColorBlock::highlightedColor)
        .Add("pressedColor", &ColorBlock::pressedColor)
        .Add("selectedColor", &ColorBlock::selectedColor)
        .Add("disabledColor", &ColorBlock::disabledColor)
        .Add("colorMultiplier", &ColorBlock::colorMultiplier)
        .Add("fadeDuration", &ColorBlock::fadeDuration);
  }
};

}  // namespace engine
