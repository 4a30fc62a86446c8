/*
 * Keeps index lists in step with vertex data, derives bounds and normals from them, and bumps a
 * version number that dependents can compare. Vertices go in first, since SetTriangles checks each
 * index against them. It then refreshes the bounds, but normals wait for a call to
 * RecalculateNormals. After editing the public vectors directly, call MarkChanged or a
 * recalculation, or the version stays the same.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

const AssetType& Mesh::StaticAssetType() {
  static const AssetType type{"Mesh", {".json"}, [](const ResourceFile& file, std::string& error) -> std::shared_ptr<Asset> {
                                error = "meshes are built in code; '" + file.resourcePath + "' cannot be loaded";
                                return nullptr;
                              }};
  return type;
}

void Mesh::SetSubMeshCount(int count) {
  // At least one list remains, so 0 becomes 1. Shrinking drops the last lists; growing adds empty
  // ones.
  if (count < 1) count = 1;
  submeshes_.resize(static_cast<size_t>(count));
  MarkChanged();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  static const std::vector<int> empty;
  if (submesh < 0 || submesh >= SubMeshCount()) return empty;
  return submeshes_[static_cast<size_t>(submesh)];
}

std::vector<int> Mesh::Triangles() const {
  std::vector<int> all;
  for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> indices, int submesh) {
  if (submesh < 0) return;
  if (indices.size() % 3 != 0) {
    Log::Error("Mesh.SetTriangles: the index count must be a multiple of 3");
    return;
  }
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      Log::Error("Mesh.SetTriangles: an index is out of the vertex range");
      return;
    }
  }
  // Setting submesh 3 on a mesh with one list grows it to four, leaving 1 and 2 empty.
  if (submesh >= SubMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(indices);
  RecalculateBounds();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
  } else {
    Vector3 min = vertices[0], max = vertices[0];
    for (const Vector3& v : vertices) {
      min = Vector3::Min(min, v);
      max = Vector3::Max(max, v);
    }
    bounds_.SetMinMax(min, max);
  }
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  // Starts from zero because triangles sharing a vertex add up here. Indices are not checked
  // again, so vertices must not have shrunk since SetTriangles.
  normals.assign(vertices.size(), Vector3::Zero());
  for (const auto& s : submeshes_) {
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vector3& a = vertices[static_cast<size_t>(s[i])];
      const Vector3& b = vertices[static_cast<size_t>(s[i + 1])];
      const Vector3& c = vertices[static_cast<size_t>(s[i + 2])];
      Vector3 n = Vector3::Cross(b - a, c - a);  // length = twice the area: weights by area
      for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(s[i + k])] += n;
    }
  }
  for (Vector3& n : normals) n = n.Normalized();
  MarkChanged();
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  colors.clear();
  uv.clear();
  // One empty list, as in a new mesh, so submesh 0 still exists.
  submeshes_.assign(1, {});
  bounds_ = Bounds();
  MarkChanged();
}

}  // namespace engine
