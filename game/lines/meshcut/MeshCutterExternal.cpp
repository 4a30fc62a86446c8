#include "game/lines/meshcut/MeshCutterExternal.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"

namespace farm {

using engine::Color;
using engine::Vector3;

std::vector<engine::Transform*> MeshCutterExternal::SplitMeshWithSinglePlane(Vector3 planePosition,
                                                                             Vector3 planeNormal) {
  const engine::Mesh* mesh = nullptr;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  if (!ReadOriginal(mesh, vertices, colors)) return {};
  CutScope scope(edgePool_);
  const engine::Transform* original = originalTransform.Get();
  const MeshPlane plane = PlaneInMeshSpace(*original, planePosition, planeNormal);
  TriangleList triangles = MeshToSplitTriangles(*mesh);
  auto lists = SliceAllTriangles(triangles, vertices, colors, plane.normal, plane.delta, plane.plane, original);
  return GenerateNewMesh(*lists, vertices, colors);
}

std::vector<engine::Transform*> MeshCutterExternal::SplitMeshWithSetPlanes() {
  const engine::Mesh* mesh = nullptr;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  if (!ReadOriginal(mesh, vertices, colors)) return {};
  CutScope scope(edgePool_);
  const engine::Transform* original = originalTransform.Get();
  std::vector<TriangleList> pieces;
  pieces.push_back(MeshToSplitTriangles(*mesh));
  for (const auto& planeTransform : clippingPlanes) {
    const engine::Transform* t = planeTransform.Get();
    if (!t) continue;
    const MeshPlane plane = PlaneInMeshSpace(*original, t->Position(), t->Forward());
    std::vector<TriangleList> next;
    for (TriangleList& piece : pieces) {
      auto sides = SliceAllTriangles(piece, vertices, colors, plane.normal, plane.delta, plane.plane, original);
      for (TriangleList& side : *sides) next.push_back(std::move(side));
    }
    pieces = std::move(next);
  }
  return GenerateNewMesh(pieces, vertices, colors);
}

std::optional<std::vector<MeshRebuilderBase::TriangleList>> MeshCutterExternal::SliceAllTriangles(
    TriangleList& triangles, std::vector<Vector3>& vertices, std::vector<Color>& colors, Vector3 planeNormal,
    float deltaDistance, const std::optional<engine::Plane>& meshPlane, const engine::Transform* original) {
  TriangleList sliced = std::move(SliceTriangles(triangles, vertices, colors, planeNormal, deltaDistance)[0]);
  const engine::Plane plane = meshPlane.value_or(engine::Plane(planeNormal, -deltaDistance));
  const Vector3 w = original && meshPlane ? original->Position() : Vector3::Zero();
  // The negative side is packed in place, in order, so only the positive side takes new memory.
  TriangleList positive;
  positive.reserve(sliced.size());
  size_t kept = 0;
  for (Triangle3D& triangle : sliced) {
    const Vector3 centroid = (vertices[static_cast<size_t>(triangle.indices[0])] +
                              vertices[static_cast<size_t>(triangle.indices[1])] +
                              vertices[static_cast<size_t>(triangle.indices[2])]) /
                             3.0f;
    // On the plane counts as the negative side.
    if (plane.GetDistanceToPoint(centroid + w) > 0.0f) {
      positive.push_back(std::move(triangle));
    } else {
      if (&sliced[kept] != &triangle) sliced[kept] = std::move(triangle);
      ++kept;
    }
  }
  sliced.erase(sliced.begin() + static_cast<std::ptrdiff_t>(kept), sliced.end());
  std::vector<TriangleList> result;
  if (!positive.empty()) result.push_back(std::move(positive));
  if (!sliced.empty()) result.push_back(std::move(sliced));
  return result;
}

void MeshCutterExternal::SliceTriangle(TriangleList& output, UnfinishedEdges& unfinished,
                                       std::vector<Vector3>& vertices, std::vector<Color>& colors,
                                       const Triangle3D& triangle, const std::array<int, 3>& ordered,
                                       const std::array<float, 3>& distances) {
  // Every side is registered, but B's o2-o0 only where the original had a neighbour there.
  static constexpr std::array<CaseRecipe, 4> kRecipes = {{
      // A: o0 alone on the negative side
      {{{{kO0, kCut1, kCut2}, {kPlain, kPlain, kPlain}},
        {{kCut1, kO1, kO2}, {kPlain, kPlain, kPlain}},
        {{kCut2, kCut1, kO2}, {kPlain, kPlain, kPlain}}}},
      // B: o1 alone on the positive side
      {{{{kO1, kCut2, kCut1}, {kPlain, kPlain, kPlain}},
        {{kCut2, kO2, kO0}, {kPlain, kIfO0O2, kPlain}},
        {{kCut1, kCut2, kO0}, {kPlain, kPlain, kPlain}}}},
      // C: o1 alone on the negative side
      {{{{kO1, kCut2, kCut1}, {kPlain, kPlain, kPlain}},
        {{kO0, kCut1, kCut2}, {kPlain, kPlain, kPlain}},
        {{kO2, kO0, kCut2}, {kPlain, kPlain, kPlain}}}},
      // D: o0 alone on the positive side
      {{{{kO0, kCut1, kCut2}, {kPlain, kPlain, kPlain}},
        {{kCut2, kCut1, kO1}, {kPlain, kPlain, kPlain}},
        {{kO1, kO2, kCut2}, {kPlain, kPlain, kPlain}}}},
  }};
  SplitByRecipes(kRecipes, output, unfinished, vertices, colors, triangle, ordered, distances);
}

std::vector<engine::Transform*> MeshCutterExternal::GenerateNewMesh(const std::vector<TriangleList>& triangleLists,
                                                                   const std::vector<Vector3>& vertices,
                                                                   const std::vector<Color>& colors) {
  std::vector<engine::Transform*> created;
  if (!originalTransform) return created;
  for (size_t k = 0; k < triangleLists.size(); ++k) {
    const TriangleList& triangles = triangleLists[k];
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("GeneratedMesh" + std::to_string(k));
    const size_t count = triangles.size() * 3;
    // Each triangle weighs by the area of its shadow on the X-Y plane; the centre is found on the
    // source vertices first, so each copy is written once, already recentred.
    Vector3 weighted = Vector3::Zero(), plain = Vector3::Zero();
    float weightSum = 0.0f;
    for (const Triangle3D& triangle : triangles) {
      const Vector3& a = vertices[static_cast<size_t>(triangle.indices[0])];
      const Vector3& b = vertices[static_cast<size_t>(triangle.indices[1])];
      const Vector3& c = vertices[static_cast<size_t>(triangle.indices[2])];
      const float weight = std::fabs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2.0f;
      weighted += (a + b + c) / 3.0f * weight;
      weightSum += weight;
      plain += a + b + c;
    }
    // A piece with no shadow at all (edge-on to X-Y) takes the plain mean of its vertices.
    Vector3 centre = Vector3::Zero();
    if (weightSum > 0.0f) {
      centre = weighted / weightSum;
    } else if (count > 0) {
      centre = plain / static_cast<float>(count);
    }
    mesh->vertices.reserve(count);
    mesh->colors.reserve(count);
    std::vector<int> indices;
    indices.reserve(count);
    for (const Triangle3D& triangle : triangles) {
      for (const int source : triangle.indices) {
        indices.push_back(static_cast<int>(mesh->vertices.size()));
        mesh->vertices.push_back(vertices[static_cast<size_t>(source)] - centre);
        mesh->colors.push_back(colors[static_cast<size_t>(source)]);
      }
    }
    // No vertex is shared, so each corner's recalculated normal is its own face's, summed from
    // zero and normalised once for the three.
    mesh->normals.reserve(count);
    for (size_t v = 0; v + 2 < count; v += 3) {
      const Vector3* corner = mesh->vertices.data() + v;
      Vector3 normal = Vector3::Zero();
      normal += Vector3::Cross(corner[1] - corner[0], corner[2] - corner[0]);
      normal = normal.Normalized();
      mesh->normals.push_back(normal);
      mesh->normals.push_back(normal);
      mesh->normals.push_back(normal);
    }
    mesh->SetTriangles(std::move(indices), 0);  // also recalculates the bounds

    engine::SceneObject* piece = MakePiece(mesh, centre);
    if (!piece) continue;
    piece->SetName(piece->Name() + std::to_string(k));
    created.push_back(piece->GetTransform());
  }
  return created;
}

}  // namespace farm
