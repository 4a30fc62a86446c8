/*
 * Rebuilds the original mesh as one object, with triangles split where planes cross them. Both
 * split methods take the same path: copy the vertices and colours, list the triangles, link
 * neighbours through shared edges, slice, then build the object. Linking must come before slicing,
 * because the slicer looks on a triangle's edges for a vertex already cut there. Vertices and
 * colours are only appended to, and in step, so indices made for one plane stay valid for the
 * next.
 */
#include "game/lines/meshcut/MeshCutterInternal.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Instantiate.h"

namespace farm {

using engine::Color;
using engine::Vector3;

// Both passes leave the same edge lists and differ only in cost: the pairwise one calls Match n *
// n times, so 1,000 triangles mean 1,000,000 calls.
void MeshCutterInternal::ShareEdges(TriangleList& triangles) {
  if (pairwiseSharedEdges) {
    CalculateSharedEdgesPairwise(triangles);
  } else {
    CalculateSharedEdges(triangles);
  }
}

std::vector<engine::Transform*> MeshCutterInternal::SplitMeshWithSinglePlane(Vector3 planePosition,
                                                                             Vector3 planeNormal) {
  const engine::Mesh* mesh = nullptr;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  if (!ReadOriginal(mesh, vertices, colors)) return {};
  // Declared before the triangle list, so it is destroyed after it; the triangles hold plain Edge
  // pointers taken from this pool.
  CutScope scope(edgePool_);
  const engine::Transform* original = originalTransform.Get();
  TriangleList triangles = MeshToSplitTriangles(*mesh);
  ShareEdges(triangles);
  const MeshPlane plane = PlaneInMeshSpace(*original, planePosition, planeNormal);
  auto lists = SliceAllTriangles(triangles, vertices, colors, plane.normal, plane.delta, plane.plane, original);
  return GenerateNewMesh(*lists, vertices, colors);
}

std::vector<engine::Transform*> MeshCutterInternal::SplitMeshWithSetPlanes() {
  const engine::Mesh* mesh = nullptr;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  if (!ReadOriginal(mesh, vertices, colors)) return {};
  CutScope scope(edgePool_);
  const engine::Transform* original = originalTransform.Get();
  TriangleList triangles = MeshToSplitTriangles(*mesh);
  ShareEdges(triangles);
  // Each plane cuts the output of the one before it. Empty entries are skipped, and with no usable
  // plane the mesh is rebuilt uncut.
  for (const auto& planeTransform : clippingPlanes) {
    const engine::Transform* t = planeTransform.Get();
    if (!t) continue;
    const MeshPlane plane = PlaneInMeshSpace(*original, t->Position(), t->Forward());
    auto lists = SliceAllTriangles(triangles, vertices, colors, plane.normal, plane.delta, plane.plane, original);
    // Slicing empties the list it is given, so the result has to move back in before the next
    // plane.
    triangles = std::move((*lists)[0]);
  }
  std::vector<TriangleList> lists;
  lists.push_back(std::move(triangles));
  return GenerateNewMesh(lists, vertices, colors);
}

// The result holds exactly one list, which is why the callers dereference it and read element 0
// without a check.
std::optional<std::vector<MeshRebuilderBase::TriangleList>> MeshCutterInternal::SliceAllTriangles(
    TriangleList& triangles, std::vector<Vector3>& vertices, std::vector<Color>& colors, Vector3 planeNormal,
    float deltaDistance, const std::optional<engine::Plane>&, const engine::Transform*) {
  return SliceTriangles(triangles, vertices, colors, planeNormal, deltaDistance);
}

// Side s of a recipe runs from corner s to the next corner, wrapping round. For ordered {5, 6, 7}
// with distances {-1, 1, 3}, case A applies; if the cuts become vertices 20 and 21, the pieces are
// {5, 20, 21}, {20, 6, 7} and {21, 20, 7}, all wound like the original.
void MeshCutterInternal::SliceTriangle(TriangleList& output, UnfinishedEdges& unfinished,
                                       std::vector<Vector3>& vertices, std::vector<Color>& colors,
                                       const Triangle3D& triangle, const std::array<int, 3>& ordered,
                                       const std::array<float, 3>& distances) {
  // Pieces and copies of original sides are registered only where the original had a
  // neighbour along them; sides inside the original triangle always are.
  static constexpr std::array<CaseRecipe, 4> kRecipes = {{
      // A: o0 alone on the negative side
      {{{{kO0, kCut1, kCut2}, {kIfO0O1, kPlain, kIfO0O2}},
        {{kCut1, kO1, kO2}, {kIfO0O1, kIfO1O2, kPlain}},
        {{kCut2, kCut1, kO2}, {kPlain, kPlain, kIfO0O2}}}},
      // B: o1 alone on the positive side
      {{{{kO1, kCut2, kCut1}, {kIfO1O2, kPlain, kIfO0O1}},
        {{kCut2, kO2, kO0}, {kIfO1O2, kIfO0O2, kPlain}},
        {{kCut1, kCut2, kO0}, {kPlain, kPlain, kIfO0O1}}}},
      // C: o1 alone on the negative side
      {{{{kO1, kCut2, kCut1}, {kIfO1O2, kPlain, kIfO0O1}},
        {{kO0, kCut1, kCut2}, {kIfO0O1, kPlain, kPlain}},
        {{kO2, kO0, kCut2}, {kIfO0O2, kPlain, kIfO1O2}}}},
      // D: o0 alone on the positive side
      {{{{kO0, kCut1, kCut2}, {kIfO0O1, kPlain, kIfO0O2}},
        {{kCut2, kCut1, kO1}, {kPlain, kIfO0O1, kPlain}},
        {{kO1, kO2, kCut2}, {kIfO1O2, kIfO0O2, kPlain}}}},
  }};
  // SplitByRecipes picks the case by number, 0 to 3, so the table must stay in the order A, B, C,
  // D.
  SplitByRecipes(kRecipes, output, unfinished, vertices, colors, triangle, ordered, distances);
}

std::vector<engine::Transform*> MeshCutterInternal::GenerateNewMesh(const std::vector<TriangleList>& triangleLists,
                                                                   const std::vector<Vector3>& vertices,
                                                                   const std::vector<Color>& colors) {
  engine::Transform* original = originalTransform.Get();
  if (!original || triangleLists.empty()) return {};
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetName("GeneratedMesh");
  // Every vertex stays, the ones no triangle uses any more included.
  mesh->vertices = vertices;
  mesh->colors = colors;
  std::vector<int> indices;
  indices.reserve(triangleLists[0].size() * 3);
  for (const Triangle3D& triangle : triangleLists[0]) indices.insert(indices.end(), triangle.indices.begin(), triangle.indices.end());
  mesh->SetTriangles(std::move(indices), 0);
  mesh->RecalculateNormals();

  engine::SceneObject* object = engine::Instantiate(generatedObjectPrefab, original->Parent());
  if (!object) return {};
  engine::Transform* t = object->GetTransform();
  // The vertices are still in the original's mesh space, so the same parent, rotation, position
  // and local scale make the new object coincide with it.
  t->SetRotation(original->Rotation());
  t->SetPosition(original->Position());
  t->SetLocalScale(original->LocalScale());
  if (auto* filter = object->GetComponent<engine::MeshFilter>()) filter->SetMesh(std::move(mesh));
  return {t};
}

}  // namespace farm
