#pragma once
#include "game/lines/meshcut/MeshRebuilderBase.h"

namespace farm {

// Splits the original's mesh into one object per side of the planes, each recentred on its own
// projected-area-weighted centre and placed so that it stays where that part of the mesh was.
class MeshCutterExternal : public MeshRebuilderBase {
  ENGINE_TYPE(MeshCutterExternal, MeshRebuilderBase)

 public:
  // One object per non-empty side, the positive side of the normal first.
  std::vector<engine::Transform*> SplitMeshWithSinglePlane(engine::Vector3 planePosition,
                                                           engine::Vector3 planeNormal) override;
  // Each preset plane in turn splits every piece made so far.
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
};

}  // namespace farm
