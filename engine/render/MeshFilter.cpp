/*
 * Gives a filter its own mesh on demand; a weak reference records which one that is, so assigning
 * another sharedMesh makes the next GetMesh copy again.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!sharedMesh) {
    sharedMesh = std::make_shared<Mesh>();
  } else if (ownMesh_.lock() == sharedMesh) {
    return sharedMesh;
  } else {
    auto copy = std::make_shared<Mesh>(*sharedMesh);
    copy->SetName(sharedMesh->Name() + " Instance");
    // The copy starts with the source's version; bumping it tells them apart.
    copy->MarkChanged();
    sharedMesh = copy;
  }
  ownMesh_ = sharedMesh;
  return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh = std::move(mesh);
  ownMesh_ = sharedMesh;
}

}  // namespace engine
