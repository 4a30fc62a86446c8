/*
 * Gives an image its sprite's size and lets touches fall through the sparse parts of the sprite.
 * Both use the active sprite, so an override changes the size and the hit area along with the
 * picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Vector2 Image::PreferredSize() const {
  const auto& shown = ActiveSprite();
  return shown ? shown->GetRect().Size() : Vector2::Zero();
}

bool Image::HitTestLocal(Vector2 localPoint) const {
  if (alphaHitTestMinimumThreshold <= 0.0f) return true;
  // No alpha exceeds 1, so such a threshold refuses every touch.
  if (alphaHitTestMinimumThreshold > 1.0f) return false;
  const auto& shown = ActiveSprite();
  const RectTransform* rect = GetRectTransform();
  if (!shown || !shown->GetTexture() || !rect) return true;
  // Maps the rectangle onto the sprite's pixels, as a simple image stretches it.
  const Rect r = rect->GetRect();
  const Rect s = shown->GetRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  const float u = (localPoint.x - r.x) / r.width;
  const float v = (localPoint.y - r.y) / r.height;
  // For a rectangle from -50, 100 wide, local x 0 gives u = 0.5; a sprite at pixel 32, 64 wide,
  // then yields column 64.
  const int x = static_cast<int>(std::floor(s.x + u * s.width));
  const int y = static_cast<int>(std::floor(s.y + v * s.height));
  const Texture2D& texture = *shown->GetTexture();
  // A point on the far edge can map one past the last pixel, so the index is held inside the
  // texture.
  const int px = std::clamp(x, 0, std::max(0, texture.Width() - 1));
  const int py = std::clamp(y, 0, std::max(0, texture.Height() - 1));
  return texture.GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
