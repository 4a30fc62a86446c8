/*
 * Answers whether the renderer shows anything and what local area it covers.
 */
#include "engine/anim/VectorRenderer.h"

namespace engine {

bool VectorRenderer::IsDrawn() const { return IsActiveAndEnabled() && asset && color.a > 0; }

Rect VectorRenderer::LocalBounds() const { return asset ? asset->bounds : Rect(); }

}  // namespace engine
