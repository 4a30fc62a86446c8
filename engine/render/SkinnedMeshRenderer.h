#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer with a mesh of its own. Bones are not simulated: the mesh is drawn as it is.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_TYPE(SkinnedMeshRenderer, Renderer)
 public:
  static void Reflect(Fields<SkinnedMeshRenderer>& f) {
    f.Add("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Add("localBounds", &SkinnedMeshRenderer::localBounds)
        .Add("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
  }

  std::shared_ptr<Mesh> sharedMesh;
  // Authored bounds; an empty box stands for the mesh's own.
  Bounds localBounds;
  bool updateWhenOffscreen = false;

  Bounds LocalBounds() const override;
};

}  // namespace engine
