#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// A bounding volume hierarchy over a mesh's triangles, in the mesh's own space.
class MeshBvh {
 public:
  struct Hit {
    float distance = 0.0f;
    int triangle = -1;  // index in the mesh's triangle list
    float u = 0.0f;     // weights of the second and third corners
    float v = 0.0f;
    int vertex[3] = {0, 0, 0};  // the corners' vertex indices
    int slot = -1;              // index into this hierarchy, for Corners
  };

  // Copies the triangles of every submesh; degenerate index lists are skipped.
  void Build(const Mesh& mesh);
  bool Empty() const { return triangles_.empty(); }
  int TriangleCount() const { return static_cast<int>(triangles_.size()); }
  const Bounds& GetBounds() const { return bounds_; }

  // Nearest triangle along origin + t * direction for t in [0, maxDistance]. `direction` need
  // not be unit length: t is measured in its units. Only triangles whose corners run clockwise
  // as seen by the ray count unless `twoSided`; `mirrored` swaps the sides.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, bool twoSided, bool mirrored, Hit& hit) const;
  // Triangles whose boxes overlap `box`, by index into this hierarchy.
  void Query(const Bounds& box, std::vector<int>& out) const;
  // Corners of a triangle by its index into this hierarchy, and its index in the mesh.
  void Corners(int index, Vector3& a, Vector3& b, Vector3& c) const;
  int MeshTriangle(int index) const { return triangles_[static_cast<size_t>(index)].source; }

 private:
  struct Triangle {
    Vector3 a, b, c;
    int source;
    int vertex[3];
  };
  struct Node {
    Vector3 min, max;
    int32_t start;  // leaf: first triangle; inner: index of the right child (left is next)
    int32_t count;  // 0 for inner nodes
  };
  int BuildNode(int start, int count, int depth);

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
  Bounds bounds_;
};

}  // namespace engine
