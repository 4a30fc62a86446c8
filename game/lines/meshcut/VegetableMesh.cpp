/*
 * Builds a closed ellipsoid mesh from two poles and the vertex rings between them, then hands it
 * to the object's components on Awake. Vertices are laid down first, in pole, rings, pole order,
 * and the index helpers rely on that order.
 */
#include "game/lines/meshcut/VegetableMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace farm {

using engine::Color;
using engine::Vector3;

std::shared_ptr<engine::Mesh> BuildVegetableMesh(int segments, int rings, Vector3 radii, Color tipColor,
                                                 Color stemColor) {
  // Three segments are the fewest that enclose a volume, and two rings leave one vertex ring
  // between the poles.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetName("Vegetable");
  const float pi = 3.14159265358979f;
  auto colourAt = [&](float along, int segment) {
    Color c = Color::Lerp(tipColor, stemColor, along);
    if (segment % 2 == 1) c = Color::Lerp(c, Color(1, 1, 1, 1), 0.15f);
    return c;
  };
  // Poles on the x axis, rings around it.
  mesh->vertices.push_back({-radii.x, 0, 0});
  mesh->colors.push_back(tipColor);
  for (int ring = 1; ring < rings; ++ring) {
    // Runs from one pole to the other without reaching either: with 2 rings, ring 1 gives pi / 2,
    // which is x = 0 at full radius.
    const float theta = pi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int segment = 0; segment < segments; ++segment) {
      const float phi = 2.0f * pi * static_cast<float>(segment) / static_cast<float>(segments);
      mesh->vertices.push_back({-radii.x * std::cos(theta), radii.y * std::sin(theta) * std::cos(phi),
                                radii.z * std::sin(theta) * std::sin(phi)});
      mesh->colors.push_back(colourAt(static_cast<float>(ring) / static_cast<float>(rings), segment));
    }
  }
  mesh->vertices.push_back({radii.x, 0, 0});
  mesh->colors.push_back(stemColor);
  const int last = static_cast<int>(mesh->vertices.size()) - 1;
  // Rings count from 1 because vertex 0 is the first pole. With 18 segments at(2, 0) is 19, and
  // at(1, 18) wraps to 1, closing the ring without duplicate vertices.
  auto at = [segments](int ring, int segment) { return 1 + (ring - 1) * segments + (segment % segments); };

  std::vector<int> indices;
  auto triangle = [&](int a, int b, int c) {
    // Clockwise from outside: the face normal Cross(b - a, c - a) points away from the centre.
    const Vector3 &pa = mesh->vertices[static_cast<size_t>(a)], &pb = mesh->vertices[static_cast<size_t>(b)],
                  &pc = mesh->vertices[static_cast<size_t>(c)];
    // The corner sum points from the origin towards the face, so a negative dot product means the
    // normal faces inwards and two corners are swapped.
    if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  };
  for (int segment = 0; segment < segments; ++segment) triangle(0, at(1, segment), at(1, segment + 1));
  // Joins neighbouring rings with two triangles per segment; with 2 rings there is no such band
  // and the fans at the poles meet directly.
  for (int ring = 1; ring + 1 < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      triangle(at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1));
      triangle(at(ring, segment), at(ring + 1, segment + 1), at(ring, segment + 1));
    }
  }
  for (int segment = 0; segment < segments; ++segment) triangle(last, at(rings - 1, segment + 1), at(rings - 1, segment));
  mesh->SetTriangles(std::move(indices), 0);
  mesh->RecalculateNormals();
  return mesh;
}

void VegetableMesh::Awake() {
  auto mesh = BuildVegetableMesh(segments, rings, radii, tipColor, stemColor);
  if (auto* filter = GetComponent<engine::MeshFilter>()) {
    filter->SetMesh(mesh);
  } else {
    engine::Log::Warning("VegetableMesh: '" + Name() + "' has no mesh filter to fill");
  }
  // The collider shares the filter's mesh object, so a change to that mesh in place affects both.
  if (auto* collider = GetComponent<engine::MeshCollider>()) collider->sharedMesh = mesh;
}

}  // namespace farm
