#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A UI image showing a sprite. The fill settings are kept for readers (a progress bar is an
// image filled to its progress); only the alpha threshold changes hit tests.
class Image : public Graphic {
  ENGINE_TYPE(Image, Graphic)

 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  std::shared_ptr<Sprite> sprite;
  // Shown instead of `sprite` while set (sprite-swap transitions use it).
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  bool fillClockwise = true;
  int fillOrigin = 0;
  // Touches where the sprite's alpha is below this miss the image; 0 takes every touch.
  float alphaHitTestMinimumThreshold = 0.0f;

  static void Reflect(Fields<Image>& fields) {
    fields.Add("sprite", &Image::sprite)
        .Add("type", &Image::type)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("fillCenter", &Image::fillCenter)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillAmount", &Image::fillAmount_)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
  }

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

  // The sprite's size in pixels (zero without a sprite).
  Vector2 PreferredSize() const override;

 protected:
  bool HitTestLocal(Vector2 localPoint) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
