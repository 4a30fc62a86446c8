/*
 * Scales texture pixels by the uv extent: 256 wide at uv width 0.5 prefers 128.
 */
#include "engine/ui/RawImage.h"

namespace engine {

Vector2 RawImage::PreferredSize() const {
  if (!texture) return Vector2::Zero();
  return {static_cast<float>(texture->Width()) * uvRect.width, static_cast<float>(texture->Height()) * uvRect.height};
}

}  // namespace engine
