#pragma once
#include <memory>

#include "engine/anim/VectorAsset.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// Draws a vector asset tinted by `color` (alpha included). Nothing is drawn on
// a screen; what it would draw is what tests read.
class VectorRenderer : public Component {
  ENGINE_TYPE(VectorRenderer, Component)
 public:
  std::shared_ptr<VectorAsset> asset;
  Color color = Color::White();
  int sortingOrder = 0;

  static void Reflect(Fields<VectorRenderer>& f) {
    f.Add("asset", &VectorRenderer::asset)
        .Add("color", &VectorRenderer::color)
        .Add("sortingOrder", &VectorRenderer::sortingOrder)
        .Method("Clear", &VectorRenderer::Clear);
  }

  const std::shared_ptr<VectorAsset>& GetAsset() const { return asset; }
  // Swaps the drawing at run time.
  void SetAsset(std::shared_ptr<VectorAsset> newAsset) { asset = std::move(newAsset); }
  // Shows nothing until an asset is set again.
  void Clear() { asset.reset(); }

  // Whether anything would be drawn: enabled, active, an asset and some alpha.
  bool IsDrawn() const;
  // The asset's bounds in local units; empty without an asset.
  Rect LocalBounds() const;

  bool IsBehaviour() const override { return false; }
};

}  // namespace engine
