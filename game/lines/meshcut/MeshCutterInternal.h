#pragma once
#include "game/lines/meshcut/MeshRebuilderBase.h"

namespace farm {

// Rebuilds the original's mesh as one object whose triangles are split along the planes;
// neighbours share the vertices cut on their common sides.
class MeshCutterInternal : public MeshRebuilderBase {
  ENGINE_TYPE(MeshCutterInternal, MeshRebuilderBase)

 public:
  std::vector<engine::Transform*> SplitMeshWithSinglePlane(engine::Vector3 planePosition,
                                                           engine::Vector3 planeNormal) override;
  std::vector<engine::Transform*> SplitMeshWithSetPlanes() override;
  std::vector<engine::Transform*> GenerateNewMesh(const std::vector<TriangleList>& triangleLists,
                                                  const std::vector<engine::Vector3>& vertices,
                                                  const std::vector<engine::Color>& colors) override;
  std::optional<std::vector<TriangleList>> SliceAllTriangles(TriangleList& triangles,
                                                             std::vector<engine::Vector3>& vertices,
                                                             std::vector<engine::Color>& colors,
                                                             engine::Vector3 planeNormal, float deltaDistance,
                                                             const std::optional<engine::Plane>& meshPlane,
                                                             const engine::Transform* original) override;
  void SliceTriangle(TriangleList& output, UnfinishedEdges& unfinished, std::vector<engine::Vector3>& vertices,
                     std::vector<engine::Color>& colors, const Triangle3D& triangle, const std::array<int, 3>& ordered,
                     const std::array<float, 3>& distances) override;

  // Switches the shared-edge pass to the plain pairwise one, for comparing the two.
  bool pairwiseSharedEdges = false;

 private:
  void ShareEdges(TriangleList& triangles);
};

}  // namespace farm
