#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the renderer on the same object draws.
class MeshFilter : public Component {
  ENGINE_TYPE(MeshFilter, Component)
 public:
  static void Reflect(Fields<MeshFilter>& f) { f.Add("sharedMesh", &MeshFilter::sharedMesh); }
  bool IsBehaviour() const override { return false; }

  std::shared_ptr<Mesh> sharedMesh;

  // This filter's own copy of the shared mesh, made on first use, so that edits stay here.
  std::shared_ptr<Mesh> GetMesh();
  // Makes `mesh` this filter's own, without copying it.
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::weak_ptr<Mesh> ownMesh_;
};

}  // namespace engine
