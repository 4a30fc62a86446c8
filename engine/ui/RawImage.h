#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI image showing a whole texture (or the part `uvRect` selects).
class RawImage : public Graphic {
  ENGINE_TYPE(RawImage, Graphic)

 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  static void Reflect(Fields<RawImage>& fields) {
    fields.Add("texture", &RawImage::texture).Add("uvRect", &RawImage::uvRect);
  }

  // The texture's size in pixels times the uv rectangle (zero without a texture).
  Vector2 PreferredSize() const override;
};

}  // namespace engine
