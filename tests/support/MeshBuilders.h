#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace test {

// A `width` x `height` quad in the local XY plane around the origin, facing -z, with uvs from
// (0, 0) at the bottom left.
inline std::shared_ptr<engine::Mesh> QuadXY(float width = 1.0f, float height = 1.0f) {
  auto mesh = std::make_shared<engine::Mesh>();
  const float x = width / 2, y = height / 2;
  mesh->vertices = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  return mesh;
}

// A square floor of edge `size` in the XZ plane at height 0, facing up.
inline std::shared_ptr<engine::Mesh> FloorXZ(float size) {
  auto mesh = std::make_shared<engine::Mesh>();
  const float h = size / 2;
  mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  return mesh;
}

// A cube of edge `size` around `center` with four vertices per face, wound clockwise as seen
// from outside, so that each face's normals point out of it.
inline std::shared_ptr<engine::Mesh> Cube(engine::Vector3 center, float size) {
  using engine::Vector3;
  auto mesh = std::make_shared<engine::Mesh>();
  const Vector3 faces[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}},
                               {{0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}}};
  std::vector<int> triangles;
  const float h = size / 2;
  for (const auto& face : faces) {
    const Vector3 n = face[0], u = face[1], v = Vector3::Cross(u, n);
    const int first = static_cast<int>(mesh->vertices.size());
    for (Vector3 corner : {-u - v, -u + v, u + v, u - v}) mesh->vertices.push_back(center + (n + corner) * h);
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace test
