#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, as images show it. An image file loads as a sprite of the whole
// picture; a JSON file {"texture": path, "rect": [x, y, w, h], "pivot": [x, y],
// "pixelsPerUnit": n, "border": [left, bottom, right, top]} cuts one out of a texture resource.
class Sprite : public Asset {
 public:
  static const AssetType& StaticAssetType();

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  // Pixels of the texture, from its bottom left.
  Rect GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 Border() const { return border_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace engine
