#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A surface of UI elements. A root canvas in a screen space mode fits its rectangle to the
// screen (or to its camera's view at `planeDistance`), scaled by its canvas scaler; a nested
// canvas lays out like any rectangle and, with `overrideSorting`, sorts on its own.
//
// Overlay canvases lie over everything, higher sorting orders on top; camera and world
// canvases sort by their camera's depth, then sorting order.
class Canvas : public Component {
  ENGINE_TYPE(Canvas, Component)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool pixelPerfect = false;
  float referencePixelsPerUnit = 100.0f;
  int targetDisplay = 0;

  static void Reflect(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("overrideSorting", &Canvas::overrideSorting)
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("planeDistance", &Canvas::planeDistance)
        .Add("pixelPerfect", &Canvas::pixelPerfect)
        .Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Add("targetDisplay", &Canvas::targetDisplay);
  }

  bool IsBehaviour() const override { return false; }

  // Canvas units to screen pixels; set by the canvas scaler, else by SetScaleFactor.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);

  // No enabled canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // The nearest canvas, this one included, that is a root or overrides sorting.
  Canvas* SortingCanvas() const;
  RectTransform* GetRectTransform() const;
  // The root's mode.
  RenderMode EffectiveRenderMode() const;
  // The camera through which screen points reach this canvas: none for an overlay or a camera
  // canvas without a camera; the canvas's camera, or the main camera, in world space.
  Camera* EventCamera() const;

  // Fits a root canvas to the screen now (nothing for nested or world space canvases).
  void UpdateRoot();
  // Solves pending rectangles and fits every root canvas now.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
