/*
 * Sorts a mesh's triangles into a tree of boxes, so that ray casts and box queries can skip whole
 * groups of them. Build copies the triangles with valid indices, and BuildNode reorders them in
 * place and writes nodes depth first: a left child directly follows its parent, `start` of an
 * inner node holds the right child, and a `count` of zero marks it as inner. Raycast and Query
 * walk that layout with a fixed stack, which relies on the depth cap. Indices from Query refer to
 * the reordered triangles and are what Corners takes.
 */
#include "engine/physics/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr int kLeafSize = 4;
constexpr int kMaxDepth = 48;

struct RayData {
  Vector3 origin;
  Vector3 direction;
  Vector3 inverse;
};

// Entry distance into the box, or infinity when the ray misses it within `limit`.
float SlabEntry(const RayData& r, Vector3 lo, Vector3 hi, float limit) {
  // Starting at zero makes an origin inside the box enter at 0 and rejects a box behind the ray.
  float t0 = 0.0f, t1 = limit;
  for (int i = 0; i < 3; ++i) {
    float a = (lo[i] - r.origin[i]) * r.inverse[i];
    float b = (hi[i] - r.origin[i]) * r.inverse[i];
    if (a > b) std::swap(a, b);
    // NaN from 0 * inf (origin on a face of a flat box) leaves the bound unchanged.
    if (a > t0) t0 = a;
    if (b < t1) t1 = b;
    if (t0 > t1) return std::numeric_limits<float>::infinity();
  }
  return t0;
}

}  // namespace

void MeshBvh::Build(const Mesh& mesh) {
  triangles_.clear();
  nodes_.clear();
  const size_t vertexCount = mesh.vertices.size();
  int source = 0;
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const std::vector<int>& indices = mesh.GetTriangles(s);
    // `source` advances for skipped triangles too, so it stays the triangle's number in the mesh;
    // seven indices give two triangles and the odd one is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3, ++source) {
      const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
      if (ia < 0 || ib < 0 || ic < 0) continue;
      if (static_cast<size_t>(ia) >= vertexCount || static_cast<size_t>(ib) >= vertexCount ||
          static_cast<size_t>(ic) >= vertexCount) {
        continue;
      }
      triangles_.push_back({mesh.vertices[static_cast<size_t>(ia)], mesh.vertices[static_cast<size_t>(ib)],
                            mesh.vertices[static_cast<size_t>(ic)], source, {ia, ib, ic}});
    }
  }
  bounds_ = Bounds();
  // Without triangles there are no nodes, which both searches test before touching the root.
  if (triangles_.empty()) return;
  nodes_.reserve(triangles_.size() / 2 + 1);
  BuildNode(0, static_cast<int>(triangles_.size()), 0);
  bounds_.SetMinMax(nodes_[0].min, nodes_[0].max);
}

int MeshBvh::BuildNode(int start, int count, int depth) {
  const int index = static_cast<int>(nodes_.size());
  // The recursion can reallocate nodes_, so this node is reached by index from here on, not
  // through a reference.
  nodes_.push_back({});
  Vector3 lo = triangles_[static_cast<size_t>(start)].a, hi = lo;
  Vector3 cLo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 cHi = -cLo;
  for (int i = start; i < start + count; ++i) {
    const Triangle& t = triangles_[static_cast<size_t>(i)];
    lo = Vector3::Min(lo, Vector3::Min(t.a, Vector3::Min(t.b, t.c)));
    hi = Vector3::Max(hi, Vector3::Max(t.a, Vector3::Max(t.b, t.c)));
    Vector3 centroid = (t.a + t.b + t.c) / 3.0f;
    cLo = Vector3::Min(cLo, centroid);
    cHi = Vector3::Max(cHi, centroid);
  }
  nodes_[static_cast<size_t>(index)].min = lo;
  nodes_[static_cast<size_t>(index)].max = hi;
  Vector3 extent = cHi - cLo;
  int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  // Equal centroids cannot be split apart, so such a leaf, like one at the depth cap, may hold
  // more than kLeafSize triangles.
  if (count <= kLeafSize || depth >= kMaxDepth || extent[axis] <= 0.0f) {
    nodes_[static_cast<size_t>(index)].start = start;
    nodes_[static_cast<size_t>(index)].count = count;
    return index;
  }
  // Median split on the widest axis of the centroids; ties broken by source order for determinism.
  const int half = count / 2;
  auto first = triangles_.begin() + start;
  std::nth_element(first, first + half, first + count, [axis](const Triangle& x, const Triangle& y) {
    // The sum orders triangles as their centroids would, without the division.
    float cx = x.a[axis] + x.b[axis] + x.c[axis];
    float cy = y.a[axis] + y.b[axis] + y.c[axis];
    return cx < cy || (cx == cy && x.source < y.source);
  });
  BuildNode(start, half, depth + 1);
  const int right = BuildNode(start + half, count - half, depth + 1);
  // Ten triangles split 5 and 5, then 2 and 3 each: the root is node 0, its left child 1 and its
  // right child 4, the value stored here.
  nodes_[static_cast<size_t>(index)].start = right;
  nodes_[static_cast<size_t>(index)].count = 0;
  return index;
}

bool MeshBvh::Raycast(Vector3 origin, Vector3 direction, float maxDistance, bool twoSided, bool mirrored,
                      Hit& hit) const {
  if (nodes_.empty()) return false;
  RayData r{origin, direction, {}};
  // A zero component gives an infinity, which SlabEntry copes with.
  for (int i = 0; i < 3; ++i) r.inverse[i] = 1.0f / direction[i];
  float best = maxDistance;
  bool found = false;
  // An inner node takes one entry off and puts at most two on, so the stack grows by at most one a
  // level and stays well below this size.
  int stack[2 * kMaxDepth + 8];
  int top = 0;
  if (SlabEntry(r, nodes_[0].min, nodes_[0].max, best) > best) return false;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[static_cast<size_t>(stack[--top])];
    if (node.count > 0) {
      for (int i = node.start; i < node.start + node.count; ++i) {
        const Triangle& t = triangles_[static_cast<size_t>(i)];
        Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
        Vector3 p = Vector3::Cross(direction, e2);
        float det = Vector3::Dot(e1, p);
        // det > 0: the ray sees the corners clockwise (the front).
        if (std::fabs(det) < 1e-20f) continue;
        // Mirroring reverses the winding, so the sign that marks a back face flips with it.
        if (!twoSided && (mirrored ? det > 0.0f : det < 0.0f)) continue;
        float inv = 1.0f / det;
        Vector3 q = origin - t.a;
        float u = Vector3::Dot(q, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        Vector3 qe = Vector3::Cross(q, e1);
        float v = Vector3::Dot(direction, qe) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        float dist = Vector3::Dot(e2, qe) * inv;
        // `best` shrinks with each nearer hit, which also lets later boxes be skipped.
        if (dist < 0.0f || dist > best) continue;
        if (found && dist == best && t.source > hit.triangle) continue;  // same distance: the lower index wins
        best = dist;
        found = true;
        hit = {dist, t.source, u, v, {t.vertex[0], t.vertex[1], t.vertex[2]}, i};
      }
      continue;
    }
    const int left = static_cast<int>(&node - nodes_.data()) + 1;
    const int right = node.start;
    float tl = SlabEntry(r, nodes_[static_cast<size_t>(left)].min, nodes_[static_cast<size_t>(left)].max, best);
    float tr = SlabEntry(r, nodes_[static_cast<size_t>(right)].min, nodes_[static_cast<size_t>(right)].max, best);
    // Push the farther child first so the nearer one is searched first.
    if (tl <= tr) {
      // A box entered exactly at `best` is still searched, since it may hold an equally distant
      // triangle with a lower index.
      if (tr <= best) stack[top++] = right;
      if (tl <= best) stack[top++] = left;
    } else {
      if (tl <= best) stack[top++] = left;
      if (tr <= best) stack[top++] = right;
    }
  }
  return found;
}

void MeshBvh::Query(const Bounds& box, std::vector<int>& out) const {
  if (nodes_.empty()) return;
  const Vector3 lo = box.Min(), hi = box.Max();
  auto overlaps = [&](Vector3 nlo, Vector3 nhi) {
    return nlo.x <= hi.x && nhi.x >= lo.x && nlo.y <= hi.y && nhi.y >= lo.y && nlo.z <= hi.z && nhi.z >= lo.z;
  };
  int stack[2 * kMaxDepth + 8];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const int index = stack[--top];
    const Node& node = nodes_[static_cast<size_t>(index)];
    if (!overlaps(node.min, node.max)) continue;
    if (node.count > 0) {
      for (int i = node.start; i < node.start + node.count; ++i) {
        const Triangle& t = triangles_[static_cast<size_t>(i)];
        Vector3 tlo = Vector3::Min(t.a, Vector3::Min(t.b, t.c));
        Vector3 thi = Vector3::Max(t.a, Vector3::Max(t.b, t.c));
        // Only boxes are compared, so a reported triangle may still miss the query box; `out` is
        // added to, not cleared.
        if (overlaps(tlo, thi)) out.push_back(i);
      }
      continue;
    }
    stack[top++] = node.start;
    stack[top++] = index + 1;
  }
}

void MeshBvh::Corners(int index, Vector3& a, Vector3& b, Vector3& c) const {
  const Triangle& t = triangles_[static_cast<size_t>(index)];
  a = t.a;
  b = t.b;
  c = t.c;
}

}  // namespace engine
