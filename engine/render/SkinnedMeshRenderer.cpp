/*
 * Authored bounds win unless their extents are all zero and a mesh exists.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

Bounds SkinnedMeshRenderer::LocalBounds() const {
  if (localBounds.extents != Vector3::Zero() || !sharedMesh) return localBounds;
  return sharedMesh->GetBounds();
}

}  // namespace engine
