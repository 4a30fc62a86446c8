#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Vertex data with one index list per submesh. Shared by filters, renderers and colliders.
class Mesh : public Asset {
 public:
  static const AssetType& StaticAssetType();

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uv;

  int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<int>& GetTriangles(int submesh = 0) const;
  // All submeshes' indices, in order.
  std::vector<int> Triangles() const;
  void SetTriangles(std::vector<int> indices, int submesh = 0);

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  void Clear();

  // Bumped on every change, so that colliders rebuild what they derived from it.
  uint64_t Version() const { return version_; }
  void MarkChanged() { ++version_; }

 private:
  std::vector<std::vector<int>> submeshes_{{}};
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace engine
