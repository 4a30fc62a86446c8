/*
 * Answers ray casts and shape queries against a mesh placed in the world. Each query is carried
 * into mesh space with a cached inverse matrix, answered there by the triangle hierarchy, and its
 * result carried back with the world matrix. The queries ask Hierarchy() first, because it
 * refreshes the tree after a mesh change and gives null when there is nothing to hit.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

// The result encloses the turned box, so it can be larger: a cube with extents 0.5 turned 45
// degrees about y gets x and z extents of about 0.707.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& b) {
  // Centre moved by the matrix, extents by its absolute 3x3 part.
  Vector3 c = m.MultiplyPoint3x4(b.center);
  Vector3 e;
  for (int row = 0; row < 3; ++row) {
    e[row] = std::fabs(m(row, 0)) * b.extents.x + std::fabs(m(row, 1)) * b.extents.y + std::fabs(m(row, 2)) * b.extents.z;
  }
  Bounds out;
  out.center = c;
  out.extents = e;
  return out;
}

}  // namespace

void MeshCollider::Awake() {
  // A collider added without a mesh takes its object's mesh, as the engine does.
  if (sharedMesh) return;
  if (auto* filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
}

const MeshBvh* MeshCollider::Hierarchy() const {
  const Mesh* mesh = sharedMesh.get();
  if (!mesh) return nullptr;
  // Both are compared because a different mesh may carry the same version number.
  if (mesh != builtFor_ || mesh->Version() != builtVersion_) {
    bvh_.Build(*mesh);
    builtFor_ = mesh;
    builtVersion_ = mesh->Version();
  }
  return bvh_.Empty() ? nullptr : &bvh_;
}

const Matrix4x4& MeshCollider::InverseMatrix() const {
  const uint64_t version = PoseVersion();
  if (version != inverseVersion_) {
    inverse_ = WorldMatrix().Inverse();
    inverseVersion_ = version;
  }
  return inverse_;
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) const {
  const MeshBvh* bvh = Hierarchy();
  if (!bvh) return false;
  const Matrix4x4& m = WorldMatrix();
  const Matrix4x4& inv = InverseMatrix();
  // A negative determinant means the matrix reverses winding: scale (-1, 1, 1) does, while (-1,
  // -1, 1) does not.
  const bool mirrored = m.Determinant() < 0.0f;
  MeshBvh::Hit found;
  // The direction is not normalized again, so distances mean the same in both spaces. At scale 2 a
  // unit direction becomes 0.5 long, and a triangle 3 mesh units away is met at 6, its world
  // distance.
  if (!bvh->Raycast(inv.MultiplyPoint3x4(ray.origin), inv.MultiplyVector(ray.direction), maxDistance, hitBackfaces,
                    mirrored, found)) {
    return false;
  }
  hit = RaycastHit{};
  hit.distance = found.distance;
  hit.point = ray.GetPoint(found.distance);
  hit.collider = const_cast<MeshCollider*>(this);
  hit.triangleIndex = found.triangle;
  hit.barycentricCoordinate = {1.0f - found.u - found.v, found.u, found.v};
  // The normal of the triangle as placed in the world, so that scale and mirroring are honoured.
  const int ia = found.vertex[0], ib = found.vertex[1], ic = found.vertex[2];
  const auto& v = sharedMesh->vertices;
  Vector3 a, b, c;
  // Corners takes the hierarchy's own index, which is not the mesh's triangle index.
  bvh->Corners(found.slot, a, b, c);
  hit.normal = Vector3::Cross(m.MultiplyPoint3x4(b) - m.MultiplyPoint3x4(a), m.MultiplyPoint3x4(c) - m.MultiplyPoint3x4(a)).Normalized();
  const auto& uv = sharedMesh->uv;
  const size_t top = static_cast<size_t>(std::max(ia, std::max(ib, ic)));
  // Without one uv per vertex, the texture coordinate keeps its default.
  if (uv.size() == v.size() && top < uv.size()) {
    hit.textureCoord = uv[static_cast<size_t>(ia)] * hit.barycentricCoordinate.x +
                       uv[static_cast<size_t>(ib)] * hit.barycentricCoordinate.y +
                       uv[static_cast<size_t>(ic)] * hit.barycentricCoordinate.z;
  }
  return true;
}

void MeshCollider::CollectShapes(const Bounds& region, std::vector<ConvexShape>& out) const {
  const MeshBvh* bvh = Hierarchy();
  if (!bvh) return;
  const Matrix4x4& m = WorldMatrix();
  std::vector<int> candidates;
  // The region's box can grow on its way into mesh space, so some triangles handed out may lie
  // outside the region.
  bvh->Query(TransformBounds(InverseMatrix(), region), candidates);
  for (int i : candidates) {
    Vector3 a, b, c;
    bvh->Corners(i, a, b, c);
    out.push_back(ConvexShape::Triangle(m.MultiplyPoint3x4(a), m.MultiplyPoint3x4(b), m.MultiplyPoint3x4(c)));
  }
}

Bounds MeshCollider::LocalBounds() const {
  const MeshBvh* bvh = Hierarchy();
  return bvh ? bvh->GetBounds() : Bounds();
}

Bounds MeshCollider::ComputeWorldBounds() const {
  const MeshBvh* bvh = Hierarchy();
  if (!bvh) {
    Bounds b;
    b.center = WorldMatrix().GetPosition();
    return b;
  }
  return TransformBounds(WorldMatrix(), bvh->GetBounds());
}

}  // namespace engine
