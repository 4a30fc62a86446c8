#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the root canvas on its object: a constant factor, a factor that
// fits a reference resolution to the screen, or one that keeps physical sizes.
class CanvasScaler : public Component {
  ENGINE_TYPE(CanvasScaler, Component)

 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  float referencePixelsPerUnit = 100.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, in between a logarithmic blend.
  float matchWidthOrHeight = 0.0f;
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  float dynamicPixelsPerUnit = 1.0f;

  static void Reflect(Fields<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Add("scaleFactor", &CanvasScaler::scaleFactor)
        .Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Add("physicalUnit", &CanvasScaler::physicalUnit)
        .Add("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Add("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Add("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
  }

  bool IsBehaviour() const override { return false; }

  // The factor for the current screen (or for `screenSize` at `dpi`).
  float ComputeScaleFactor() const;
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refit();
};

}  // namespace engine
