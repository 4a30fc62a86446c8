#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer, Renderer)
 public:
  // The filter's mesh bounds; an empty box at the origin without a filter or mesh.
  Bounds LocalBounds() const override;
};

}  // namespace engine
