/*
 * Reads bounds through sharedMesh, not GetMesh, so that asking for them never copies the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return {};
  return filter->sharedMesh->GetBounds();
}

}  // namespace engine
