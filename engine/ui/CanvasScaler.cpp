/*
 * Turns the screen's size and density into one scale factor for the canvas on the same object.
 * Enabling asks that canvas to refit itself, and disabling puts its factor back to 1. The
 * calculation changes no state, so it can also be run for a made-up screen.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
  return ComputeScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                            Screen::Dpi());
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      // Keeps zero and negative sizes away from the divisions and logarithms below.
      if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
      }
      const float wide = screen.x / referenceResolution.x;
      const float high = screen.y / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
          return std::min(wide, high);
        case ScreenMatchMode::Shrink:
          return std::max(wide, high);
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms treats doubling and halving evenly. A 1600x600 screen against
          // 800x600 gives ratios 2 and 1; at 0.5 the result is 2^0.5, about 1.41.
          const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
          const float logWidth = std::log2(wide);
          const float logHeight = std::log2(high);
          return std::pow(2.0f, logWidth + (logHeight - logWidth) * t);
        }
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      // A density of zero or less counts as unknown.
      const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
      float perUnit = 1.0f;
      switch (physicalUnit) {
        case Unit::Centimeters: perUnit = 2.54f; break;
        case Unit::Millimeters: perUnit = 25.4f; break;
        case Unit::Inches: perUnit = 1.0f; break;
        case Unit::Points: perUnit = 72.0f; break;
        case Unit::Picas: perUnit = 6.0f; break;
      }
      // Pixels per unit: 96 dpi in points gives 96 / 72, about 1.33.
      return screenDpi / perUnit;
    }
  }
  return 1.0f;
}

void CanvasScaler::Refit() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRoot();
}

void CanvasScaler::OnEnable() { Refit(); }

void CanvasScaler::OnDisable() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine
