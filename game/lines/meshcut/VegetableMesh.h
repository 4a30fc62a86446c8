#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace farm {

// A vertex-coloured ellipsoid of 2 x segments x (rings - 1) triangles, wound clockwise as seen
// from outside, its colour running from `tipColor` at -x to `stemColor` at +x with a lighter
// stripe every other segment.
std::shared_ptr<engine::Mesh> BuildVegetableMesh(int segments, int rings, engine::Vector3 radii,
                                                 engine::Color tipColor, engine::Color stemColor);

// Authors a whole vegetable in a scene or template: at creation it puts the built mesh into
// the object's mesh filter and mesh collider, since meshes are made in code, not read from files.
class VegetableMesh : public engine::Component {
  ENGINE_TYPE(VegetableMesh, engine::Component)

 public:
  int segments = 18;
  int rings = 15;
  engine::Vector3 radii{1.0f, 0.5f, 0.5f};
  engine::Color tipColor{1.0f, 0.45f, 0.05f, 1.0f};
  engine::Color stemColor{0.95f, 0.6f, 0.1f, 1.0f};

  static void Reflect(engine::Fields<VegetableMesh>& f) {
    f.Add("segments", &VegetableMesh::segments);
    f.Add("rings", &VegetableMesh::rings);
    f.Add("radii", &VegetableMesh::radii);
    f.Add("tipColor", &VegetableMesh::tipColor);
    f.Add("stemColor", &VegetableMesh::stemColor);
  }
  bool IsBehaviour() const override { return false; }

  void Awake() override;
};

}  // namespace farm
