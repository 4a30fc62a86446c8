/*
 * Holds the steps that mesh cutters share: reading the original, moving a plane into mesh space,
 * linking neighbouring triangles, slicing and placing pieces. SliceTriangles measures each
 * triangle against the plane and hands the crossing ones to the virtual SliceTriangle, which can
 * pass a table of cases to SplitByRecipes. Neighbours refer to common Edge objects, and the first
 * one cut stores the new vertex index there for the other to reuse. The edge lists must therefore
 * be filled before slicing starts, and the pool must outlive the triangles that point into it.
 */
#include "game/lines/meshcut/MeshRebuilderBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Instantiate.h"

namespace farm {

using engine::Color;
using engine::Vector3;

// Taking an edge also removes its entry, so a waiting edge is handed out once, to the triangle
// that completes the pair.
MeshRebuilderBase::Edge* MeshRebuilderBase::UnfinishedEdges::Take(int a, int b) {
  auto it = waiting_.find(Key(a, b));
  if (it == waiting_.end()) return nullptr;
  Edge* edge = it->second;
  waiting_.erase(it);
  return edge;
}

// Returns the first match, so the order of the edge list matters when several edges join the same
// two vertices. Null means that nothing is registered for that side.
MeshRebuilderBase::Edge* MeshRebuilderBase::Triangle3D::FindEdge(int a, int b) const {
  for (Edge* edge : edges) {
    if (edge->Joins(a, b)) return edge;
  }
  return nullptr;
}

// The first triangle to register a side makes the edge and leaves it waiting; the next one with
// that side takes the same object. A vertex cut there later through one triangle is then found by
// the other.
MeshRebuilderBase::Triangle3D& MeshRebuilderBase::Triangle3D::AddEdge(EdgePool& pool, UnfinishedEdges& unfinished,
                                                                      int i0, int i1) {
  if (Edge* waiting = unfinished.Take(i0, i1)) {
    edges.push_back(waiting);
    return *this;
  }
  Edge* edge = pool.Make(i0, i1);
  edges.push_back(edge);
  unfinished.Put(edge);
  return *this;
}

// The side i0-i1 of a piece is checked through the side o0-o1 of the split triangle on which it
// lies. If side 5-6 was cut at vertex 20, the piece's side 5-20 is registered only when the split
// triangle has an edge 5-6.
MeshRebuilderBase::Triangle3D& MeshRebuilderBase::Triangle3D::AddSharedEdge(EdgePool& pool,
                                                                            UnfinishedEdges& unfinished, int i0,
                                                                            int i1, const Triangle3D& split, int o0,
                                                                            int o1) {
  if (split.HasEdge(o0, o1)) AddEdge(pool, unfinished, i0, i1);
  return *this;
}

// Vertices match by index, not by position, so two vertices at the same place with different
// indices do not link their triangles. -1 can stand for no match because real indices start at 0.
int MeshRebuilderBase::Triangle3D::MatchIndex(int index, const std::array<int, 3>& other) {
  return (index == other[0] || index == other[1] || index == other[2]) ? index : -1;
}

// Tries a's three sides and makes an edge for the first whose two ends both occur in b. For a =
// {4, 7, 9} and b = {9, 7, 2}, the pairs 4-7 and 4-9 fail and 7-9 matches. One shared vertex is
// not enough and gives null.
MeshRebuilderBase::Edge* MeshRebuilderBase::Triangle3D::Match(EdgePool& pool, const Triangle3D& a,
                                                              const Triangle3D& b) {
  static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : kPairs) {
    const int first = MatchIndex(a.indices[pair[0]], b.indices);
    const int second = MatchIndex(a.indices[pair[1]], b.indices);
    if (first != -1 && second != -1) return pool.Make(first, second);
  }
  return nullptr;
}

// Gives the positions of a side's ends within the ordered triangle: XY is {0, 1}, XZ is {0, 2} and
// YZ is {1, 2}.
std::pair<int, int> MeshRebuilderBase::CalculateIndexForSlopeIndex(SlopeDirection slope) {
  return {slope == SlopeDirection::YZ ? 1 : 0, slope == SlopeDirection::XY ? 1 : 2};
}

MeshRebuilderBase::MeshPlane MeshRebuilderBase::PlaneInMeshSpace(const engine::Transform& original,
                                                                 Vector3 worldPoint, Vector3 worldNormal) {
  // A plane's normal moves with the transpose of the point's matrix: n . (M x) = (M^T n) . x.
  const engine::Matrix4x4 toWorld = original.LocalToWorldMatrix();
  Vector3 normal;
  for (int column = 0; column < 3; ++column) {
    normal[column] = toWorld(0, column) * worldNormal.x + toWorld(1, column) * worldNormal.y +
                     toWorld(2, column) * worldNormal.z;
  }
  // With unit length, the distances measured later are in mesh units; their signs, which choose
  // the case, do not depend on it.
  normal = normal.Normalized();
  const Vector3 point = original.InverseTransformPoint(worldPoint);
  const Vector3 w = original.Position();
  MeshPlane result;
  result.normal = normal;
  result.plane = engine::Plane(normal, -Vector3::Dot(normal, point + w));
  // The original's position w cancels out, leaving delta = normal . point. With normal (0, 1, 0),
  // point (0, 2, 0) and w (0, 5, 0), the plane's distance is -7 and delta is -(5 - 7) = 2. Slicing
  // uses delta with raw mesh vertices, while the plane itself is shifted by w.
  result.delta = -(Vector3::Dot(normal, w) + result.plane.distance);
  return result;
}

// The base class cuts nothing by itself: its defaults return empty results, and cutters override
// them.
std::vector<engine::Transform*> MeshRebuilderBase::SplitMeshWithSinglePlane(Vector3, Vector3) { return {}; }
std::vector<engine::Transform*> MeshRebuilderBase::SplitMeshWithSetPlanes() { return {}; }
std::vector<engine::Transform*> MeshRebuilderBase::GenerateNewMesh(const std::vector<TriangleList>&,
                                                                   const std::vector<Vector3>&,
                                                                   const std::vector<Color>&) {
  return {};
}
std::optional<std::vector<MeshRebuilderBase::TriangleList>> MeshRebuilderBase::SliceAllTriangles(
    TriangleList&, std::vector<Vector3>&, std::vector<Color>&, Vector3, float, const std::optional<engine::Plane>&,
    const engine::Transform*) {
  return std::nullopt;
}
// SliceTriangles relies on the override to add the pieces; with this default a crossing triangle
// would vanish from the output.
void MeshRebuilderBase::SliceTriangle(TriangleList&, UnfinishedEdges&, std::vector<Vector3>&, std::vector<Color>&,
                                      const Triangle3D&, const std::array<int, 3>&, const std::array<float, 3>&) {}

// Flattens the submeshes into one list, so which submesh a triangle came from is not kept. Edges
// are not linked yet; one of the shared-edge passes does that.
MeshRebuilderBase::TriangleList MeshRebuilderBase::MeshToSplitTriangles(const engine::Mesh& mesh) {
  TriangleList triangles;
  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    const std::vector<int>& indices = mesh.GetTriangles(submesh);
    triangles.reserve(triangles.size() + indices.size() / 3);
    // The bound drops an incomplete triple at the end: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
  }
  return triangles;
}

// Visits each pair in both orders, so two neighbours receive two Edge objects for their common
// side. A new cut vertex is therefore written to every matching edge of a triangle and not just to
// the first.
void MeshRebuilderBase::CalculateSharedEdgesPairwise(TriangleList& triangles) {
  for (size_t a = 0; a < triangles.size(); ++a) {
    for (size_t b = 0; b < triangles.size(); ++b) {
      if (Edge* edge = Triangle3D::Match(edgePool_, triangles[a], triangles[b])) {
        triangles[a].edges.push_back(edge);
        triangles[b].edges.push_back(edge);
      }
    }
  }
}

void MeshRebuilderBase::CalculateSharedEdges(TriangleList& triangles) {
  // A match needs a shared vertex, so only the triangles at a's corners are tried, in the
  // pairwise order, which keeps every triangle's edge list exactly as the plain pass leaves it.
  int vertexCount = 0;
  for (const Triangle3D& t : triangles) {
    for (int i : t.indices) vertexCount = std::max(vertexCount, i + 1);
  }
  // Counts the corners at each vertex one slot late, so that the running sum turns the counts into
  // offsets: the triangles at v fill around[start[v]] up to start[v + 1]. Triangles {0, 1, 2} and
  // {2, 1, 3} give start = {0, 1, 3, 5, 6} and around = {0, 0, 1, 0, 1, 1}. With no triangles,
  // start is a single 0 and the steps below still work.
  std::vector<int> start(static_cast<size_t>(vertexCount) + 1, 0);
  for (const Triangle3D& t : triangles) {
    for (int i : t.indices) ++start[static_cast<size_t>(i) + 1];
  }
  for (size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
  std::vector<int> around(static_cast<size_t>(start.back()));
  // A separate write cursor per vertex, because start must stay unchanged for the lookups below.
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (size_t t = 0; t < triangles.size(); ++t) {
    for (int i : triangles[t].indices) around[static_cast<size_t>(fill[static_cast<size_t>(i)]++)] = static_cast<int>(t);
  }
  std::vector<int> candidates;
  for (size_t a = 0; a < triangles.size(); ++a) {
    candidates.clear();
    for (int i : triangles[a].indices) {
      candidates.insert(candidates.end(), around.begin() + start[static_cast<size_t>(i)],
                        around.begin() + start[static_cast<size_t>(i) + 1]);
    }
    // Sorting restores the ascending order of the pairwise loop. Removing repeats matters because
    // a neighbour sharing two vertices is collected twice and would otherwise be matched twice.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int b : candidates) {
      if (Edge* edge = Triangle3D::Match(edgePool_, triangles[a], triangles[static_cast<size_t>(b)])) {
        triangles[a].edges.push_back(edge);
        triangles[static_cast<size_t>(b)].edges.push_back(edge);
      }
    }
  }
}

// Uses up the input and returns a single list with uncut triangles and pieces in input order. New
// vertices and colours are appended to the lists passed in, which must have equal length. The set
// of unfinished edges lives for one call, so sides left waiting by one plane are not paired during
// the next.
std::vector<MeshRebuilderBase::TriangleList> MeshRebuilderBase::SliceTriangles(TriangleList& triangles,
                                                                             std::vector<Vector3>& vertices,
                                                                             std::vector<Color>& colors,
                                                                             Vector3 planeNormal,
                                                                             float deltaDistance) {
  // Room for half the triangles crossing (each becomes three), so the list seldom moves while it
  // fills; pages left unused are never touched.
  TriangleList output;
  output.reserve(triangles.size() + triangles.size() / 2 + 64);
  UnfinishedEdges unfinished;
  for (Triangle3D& triangle : triangles) {
    const int i0 = triangle.indices[0], i1 = triangle.indices[1], i2 = triangle.indices[2];
    // Signed distance from the plane, positive on the side the normal points to. A vertex exactly
    // on the plane gives 0, and a product with 0 never counts as a crossing.
    const float d0 = Vector3::Dot(planeNormal, vertices[static_cast<size_t>(i0)]) - deltaDistance;
    const float d1 = Vector3::Dot(planeNormal, vertices[static_cast<size_t>(i1)]) - deltaDistance;
    const float d2 = Vector3::Dot(planeNormal, vertices[static_cast<size_t>(i2)]) - deltaDistance;
    // Each rotation keeps the winding and puts ordered vertices 0 and 1 on opposite sides.
    if (d0 * d1 < 0) {
      SliceTriangle(output, unfinished, vertices, colors, triangle, {i0, i1, i2}, {d0, d1, d2});
    } else if (d0 * d2 < 0) {
      // Reached when vertex 1 is on vertex 0's side or on the plane. Distances {1, 2, -1} become
      // ordered {i2, i0, i1} with {-1, 1, 2}.
      SliceTriangle(output, unfinished, vertices, colors, triangle, {i2, i0, i1}, {d2, d0, d1});
    } else if (d1 * d2 < 0) {
      // Only a vertex 0 lying on the plane leads here, since otherwise it would be opposite one of
      // the other two.
      SliceTriangle(output, unfinished, vertices, colors, triangle, {i1, i2, i0}, {d1, d2, d0});
    } else {
      // Also takes triangles that merely touch the plane. The edge pointers move along with the
      // triangle, so the next plane can still use them.
      output.push_back(std::move(triangle));
    }
  }
  // The input is used up; handing its memory back now lets the lists and meshes made next
  // reuse pages already mapped.
  TriangleList().swap(triangles);
  std::vector<TriangleList> result;
  result.push_back(std::move(output));
  return result;
}

// Returns the index of the cut vertex on one side, reusing the neighbour's if it is already stored
// on the edge. A side without an edge gets a vertex of its own, shared with no other triangle. The
// caller must pick a side whose ends have different distances.
int MeshRebuilderBase::GetIndexFromNewIntersectionPoint(const Triangle3D& triangle, const std::array<int, 3>& ordered,
                                                        const std::array<float, 3>& distances, SlopeDirection slope,
                                                        std::vector<Vector3>& vertices, std::vector<Color>& colors) {
  const auto [a, b] = CalculateIndexForSlopeIndex(slope);
  const int from = ordered[static_cast<size_t>(a)], to = ordered[static_cast<size_t>(b)];
  Edge* edge = triangle.FindEdge(from, to);
  if (edge && edge->intersectionIndex != -1) return edge->intersectionIndex;

  const Vector3 start = vertices[static_cast<size_t>(from)];
  const Vector3 end = vertices[static_cast<size_t>(to)];
  const float da = distances[static_cast<size_t>(a)], db = distances[static_cast<size_t>(b)];
  // The share of the way from start to end at which the distance reaches 0. With da = 1 and db =
  // -3 it is 1 / 4, a quarter of the way.
  const Vector3 point = start + (end - start) * (da / (da - db));
  const size_t o0 = static_cast<size_t>(ordered[0]), o1 = static_cast<size_t>(ordered[1]),
               o2 = static_cast<size_t>(ordered[2]);
  // Computed before the push_back calls, since it reads the corners' entries by reference and
  // growing the lists could move them.
  const Color color = InterpolateColor(colors[o0], colors[o1], colors[o2], vertices[o0], vertices[o1], vertices[o2], point);
  const int index = static_cast<int>(vertices.size());
  // Position and colour are appended together, so one index fits both lists.
  vertices.push_back(point);
  colors.push_back(color);
  if (edge) {
    // The neighbour's FindEdge may return a different one of the edges joining these vertices, so
    // all of them get the index.
    for (Edge* other : triangle.edges) {
      if (other->Joins(from, to)) other->intersectionIndex = index;
    }
  }
  return index;
}

Color MeshRebuilderBase::InterpolateColor(const Color& c0, const Color& c1, const Color& c2, Vector3 p0, Vector3 p1,
                                          Vector3 p2, Vector3 point) {
  const float w0 = Vector3::Distance(p0, point), w1 = Vector3::Distance(p1, point), w2 = Vector3::Distance(p2, point);
  const float sum = w0 + w1 + w2;
  if (sum <= 0.0f) return c0;  // every corner at the point: any of them is its colour
  return Color((c0.r * w0 + c1.r * w1 + c2.r * w2) / sum, (c0.g * w0 + c1.g * w1 + c2.g * w2) / sum,
               (c0.b * w0 + c1.b * w1 + c2.b * w2) / sum, (c0.a * w0 + c1.a * w1 + c2.a * w2) / sum);
}

// Replaces one crossing triangle by the three pieces of its case. Ordered vertices 0 and 1 must
// lie strictly on opposite sides, so the first cut is always on o0-o1, and the position of vertex
// 2 decides which other side is cut.
void MeshRebuilderBase::SplitByRecipes(const std::array<CaseRecipe, 4>& recipes, TriangleList& output,
                                       UnfinishedEdges& unfinished, std::vector<Vector3>& vertices,
                                       std::vector<Color>& colors, const Triangle3D& triangle,
                                       const std::array<int, 3>& ordered, const std::array<float, 3>& distances) {
  const int c = GetIndexFromNewIntersectionPoint(triangle, ordered, distances, SlopeDirection::XY, vertices, colors);
  // The two signs settle the case because vertex 1 is opposite vertex 0. Distances {-1, 1, 3} give
  // 0 (A), {-1, 1, -2} give 1 (B), {1, -1, 3} give 2 (C) and {1, -1, -2} give 3 (D). A 0 at vertex
  // 2 counts as positive.
  const bool firstNegative = distances[0] < 0, lastNegative = distances[2] < 0;
  // A and D cut o0-o2 (e), B and C cut o1-o2 (f).
  const int which = firstNegative ? (lastNegative ? 1 : 0) : (lastNegative ? 3 : 2);
  const bool cutsO0O2 = which == 0 || which == 3;
  const int second = GetIndexFromNewIntersectionPoint(triangle, ordered, distances,
                                                      cutsO0O2 ? SlopeDirection::XZ : SlopeDirection::YZ, vertices,
                                                      colors);
  // The recipes' corner codes index this array: the three original vertices, then the cut on
  // o0-o1, then the second cut.
  const int corners[5] = {ordered[0], ordered[1], ordered[2], c, second};
  for (const PieceRecipe& recipe : recipes[static_cast<size_t>(which)]) {
    const int a = corners[recipe.corners[0]], b = corners[recipe.corners[1]], d = corners[recipe.corners[2]];
    // The reference holds only until the next emplace_back, which may move the list, so a piece's
    // sides are registered before the next piece is added.
    Triangle3D& piece = output.emplace_back(a, b, d);
    const int side[3][2] = {{a, b}, {b, d}, {d, a}};
    for (int s = 0; s < 3; ++s) {
      switch (recipe.sides[s]) {
        case kPlain: piece.AddEdge(edgePool_, unfinished, side[s][0], side[s][1]); break;
        case kIfO0O1:
          piece.AddSharedEdge(edgePool_, unfinished, side[s][0], side[s][1], triangle, ordered[0], ordered[1]);
          break;
        case kIfO0O2:
          piece.AddSharedEdge(edgePool_, unfinished, side[s][0], side[s][1], triangle, ordered[0], ordered[2]);
          break;
        case kIfO1O2:
          piece.AddSharedEdge(edgePool_, unfinished, side[s][0], side[s][1], triangle, ordered[1], ordered[2]);
          break;
      }
    }
  }
}

// Fills the outputs with copies, so cutting leaves the original mesh unchanged. True also means
// that originalTransform is set, which lets callers use it unchecked. The mesh pointer is borrowed
// from the filter and must not outlive the filter's hold on it.
bool MeshRebuilderBase::ReadOriginal(const engine::Mesh*& mesh, std::vector<Vector3>& vertices,
                                     std::vector<Color>& colors) const {
  engine::Transform* original = originalTransform.Get();
  auto* filter = original ? original->GetComponent<engine::MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh) {
    engine::Log::Warning(GetTypeInfo().Name() + std::string(": nothing to cut: no original mesh on '") + Name() + "'");
    return false;
  }
  mesh = filter->sharedMesh.get();
  // Slicing reads colours by vertex index and appends to both lists in step, so unequal lengths
  // would read out of range or pair vertices with the wrong colours.
  if (mesh->colors.size() != mesh->vertices.size()) {
    engine::Log::Error(GetTypeInfo().Name() + std::string(": the mesh of '") + original->Name() +
                       "' needs one colour per vertex");
    return false;
  }
  // Headroom for the cut vertices, so the lists are not copied again when the first one comes.
  const size_t room = mesh->vertices.size() + mesh->vertices.size() / 4 + 64;
  vertices.clear();
  vertices.reserve(room);
  vertices.insert(vertices.end(), mesh->vertices.begin(), mesh->vertices.end());
  colors.clear();
  colors.reserve(room);
  colors.insert(colors.end(), mesh->colors.begin(), mesh->colors.end());
  return true;
}

// The centre is in the original's mesh space, and the mesh's vertices must be relative to it. The
// original must be set, since it is used unchecked. Returns null if the template gives no object;
// a template without a mesh filter still yields a piece, with a warning and no mesh.
engine::SceneObject* MeshRebuilderBase::MakePiece(std::shared_ptr<engine::Mesh> mesh, const Vector3& centre) {
  engine::Transform* original = originalTransform.Get();
  engine::SceneObject* piece = engine::Instantiate(generatedObjectPrefab, original->Parent());
  if (!piece) return nullptr;
  engine::Transform* t = piece->GetTransform();
  t->SetRotation(original->Rotation());
  t->SetLocalScale(original->LocalScale());
  // Where the mesh's centre was in the world, so the piece does not move on screen.
  t->SetPosition(original->TransformPoint(centre));
  if (auto* filter = piece->GetComponent<engine::MeshFilter>()) {
    filter->SetMesh(std::move(mesh));
  } else {
    engine::Log::Warning(GetTypeInfo().Name() + std::string(": the template '") + generatedObjectPrefab.Path() +
                         "' has no mesh filter");
  }
  return piece;
}

}  // namespace farm
