#pragma once
#include <functional>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshBvh.h"
#include "engine/render/Mesh.h"

namespace engine {


// Collides with the triangles of `sharedMesh`. Ray casts hit the side from which a triangle's
// corners run clockwise, unless back faces are switched on for queries. The triangle hierarchy
// is built on first use and rebuilt when the mesh reports a change (Mesh::Version).
class MeshCollider : public Collider {
  ENGINE_TYPE(MeshCollider, Collider)

 public:
  std::shared_ptr<Mesh> sharedMesh;

  static void Reflect(Fields<MeshCollider>& fields) { fields.Add("sharedMesh", &MeshCollider::sharedMesh); }

  void Awake() override;
  bool RaycastShape(const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) const override;
  void CollectShapes(const Bounds& region, std::vector<ConvexShape>& out) const override;
  Bounds LocalBounds() const override;
  bool ShapeHasStamp() const override { return true; }
  ShapeStamp CurrentStamp() const override { return {sharedMesh.get(), sharedMesh ? sharedMesh->Version() : 0}; }
  // The hierarchy for the current mesh; null without triangles.
  const MeshBvh* Hierarchy() const;

 protected:
  Bounds ComputeWorldBounds() const override;

 private:
  mutable MeshBvh bvh_;
  mutable const Mesh* builtFor_ = nullptr;
  mutable uint64_t builtVersion_ = 0;
  mutable Matrix4x4 inverse_;
  mutable uint64_t inverseVersion_ = 0;
  const Matrix4x4& InverseMatrix() const;
};

}  // namespace engine
