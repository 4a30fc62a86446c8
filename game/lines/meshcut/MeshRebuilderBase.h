#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace farm {

// Rebuilds the mesh of `originalTransform` cut by planes into new objects made from
// `generatedObjectPrefab`. The cutters below fill in how triangles are split and built.
class MeshRebuilderBase : public engine::Component {
  ENGINE_TYPE(MeshRebuilderBase, engine::Component)

 public:
  // A side of one or two triangles; both see a cut vertex recorded on it.
  struct Edge {
    Edge(int index0, int index1) : edgeIndex0(index0), edgeIndex1(index1) {}
    bool Joins(int a, int b) const { return (edgeIndex0 == a && edgeIndex1 == b) || (edgeIndex0 == b && edgeIndex1 == a); }
    int edgeIndex0;
    int edgeIndex1;
    int intersectionIndex = -1;
  };

  // Edges live for one cut; triangles point into this store, which never moves them.
  class EdgePool {
   public:
    Edge* Make(int index0, int index1) { return &edges_.emplace_back(index0, index1); }
    size_t Size() const { return edges_.size(); }

   private:
    std::deque<Edge> edges_;
  };

  // Sides made by one slicing pass that wait for the triangle across them. At most one edge
  // per vertex pair waits at a time, so a table by pair finds the same edge a list would.
  class UnfinishedEdges {
   public:
    // Takes the waiting edge joining a and b out of the table; null when none waits.
    Edge* Take(int a, int b);
    void Put(Edge* edge) { waiting_[Key(edge->edgeIndex0, edge->edgeIndex1)] = edge; }
    size_t Size() const { return waiting_.size(); }

   private:
    static uint64_t Key(int a, int b) {
      if (a > b) std::swap(a, b);
      return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
    }
    std::unordered_map<uint64_t, Edge*> waiting_;
  };

  struct Triangle3D {
    Triangle3D(int i0, int i1, int i2) : indices{i0, i1, i2} {}
    std::array<int, 3> indices;
    std::vector<Edge*> edges;

    // The first of this triangle's edges joining a and b; null when it has none.
    Edge* FindEdge(int a, int b) const;
    bool HasEdge(int a, int b) const { return FindEdge(a, b) != nullptr; }
    // Registers side i0-i1: the edge waiting for it, or a new one left waiting.
    Triangle3D& AddEdge(EdgePool& pool, UnfinishedEdges& unfinished, int i0, int i1);
    // As AddEdge, but only when the split triangle had a neighbour along o0-o1.
    Triangle3D& AddSharedEdge(EdgePool& pool, UnfinishedEdges& unfinished, int i0, int i1, const Triangle3D& split,
                              int o0, int o1);
    // A new edge between the first of a's vertex pairs (0,1), (0,2), (1,2) that b also holds.
    static Edge* Match(EdgePool& pool, const Triangle3D& a, const Triangle3D& b);
    static int MatchIndex(int index, const std::array<int, 3>& other);
  };
  using TriangleList = std::vector<Triangle3D>;

  // Names the side of an ordered vertex triple.
  enum class SlopeDirection { XY = 0, YZ = 1, XZ = 2 };
  static std::pair<int, int> CalculateIndexForSlopeIndex(SlopeDirection slope);

  // One plane taken into mesh space: a vertex v lies at N . v - delta from it, and a point x + w
  // (w the object's world position) lies at plane.GetDistanceToPoint(x + w).
  struct MeshPlane {
    engine::Vector3 normal;
    float delta = 0.0f;
    engine::Plane plane;
  };
  // For scaled objects the normal goes through the transpose of the local-to-world 3x3, so that
  // every cut vertex lies on the world plane; unscaled this is the plain inverse rotation.
  static MeshPlane PlaneInMeshSpace(const engine::Transform& original, engine::Vector3 worldPoint,
                                    engine::Vector3 worldNormal);

  engine::TemplateRef generatedObjectPrefab;
  engine::Ref<engine::Transform> originalTransform;
  std::vector<engine::Ref<engine::Transform>> clippingPlanes;

  static void Reflect(engine::Fields<MeshRebuilderBase>& f) {
    f.Add("generatedObjectPrefab", &MeshRebuilderBase::generatedObjectPrefab);
    f.Add("originalTransform", &MeshRebuilderBase::originalTransform);
    f.Add("clippingPlanes", &MeshRebuilderBase::clippingPlanes);
  }
  bool IsBehaviour() const override { return false; }

  virtual std::vector<engine::Transform*> SplitMeshWithSinglePlane(engine::Vector3 planePosition,
                                                                   engine::Vector3 planeNormal);
  virtual std::vector<engine::Transform*> SplitMeshWithSetPlanes();
  virtual std::vector<engine::Transform*> GenerateNewMesh(const std::vector<TriangleList>& triangleLists,
                                                          const std::vector<engine::Vector3>& vertices,
                                                          const std::vector<engine::Color>& colors);
  virtual std::optional<std::vector<TriangleList>> SliceAllTriangles(TriangleList& triangles,
                                                                     std::vector<engine::Vector3>& vertices,
                                                                     std::vector<engine::Color>& colors,
                                                                     engine::Vector3 planeNormal, float deltaDistance,
                                                                     const std::optional<engine::Plane>& meshPlane,
                                                                     const engine::Transform* original);
  virtual void SliceTriangle(TriangleList& output, UnfinishedEdges& unfinished, std::vector<engine::Vector3>& vertices,
                             std::vector<engine::Color>& colors, const Triangle3D& triangle,
                             const std::array<int, 3>& ordered, const std::array<float, 3>& distances);

  // Every consecutive index triple of every submesh, in order.
  static TriangleList MeshToSplitTriangles(const engine::Mesh& mesh);
  // Gives every pair of triangles sharing a side the edges the pairwise pass would, in the same
  // order, but only visits triangles that share a vertex.
  void CalculateSharedEdges(TriangleList& triangles);
  // The plain pass over every ordered pair of triangles; the reference for the one above.
  void CalculateSharedEdgesPairwise(TriangleList& triangles);
  // Splits every triangle crossing the plane; the result holds one list. Uses up `triangles`.
  std::vector<TriangleList> SliceTriangles(TriangleList& triangles, std::vector<engine::Vector3>& vertices,
                                           std::vector<engine::Color>& colors, engine::Vector3 planeNormal,
                                           float deltaDistance);
  // The cut vertex on the side `slope` of the ordered triple: reused when the triangle across
  // that side already cut it, else made and recorded on the side's edges.
  static int GetIndexFromNewIntersectionPoint(const Triangle3D& triangle, const std::array<int, 3>& ordered,
                                              const std::array<float, 3>& distances, SlopeDirection slope,
                                              std::vector<engine::Vector3>& vertices,
                                              std::vector<engine::Color>& colors);
  // Each corner weighs by its distance to the point.
  static engine::Color InterpolateColor(const engine::Color& c0, const engine::Color& c1, const engine::Color& c2,
                                        engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                        engine::Vector3 point);

 protected:
  // Symbolic corners of the triangles a split makes: the ordered vertices and the two cut ones.
  enum Corner : uint8_t { kO0, kO1, kO2, kCut1, kCut2 };
  // A side is registered plainly (kPlain) or only when the split triangle had that original side.
  enum SideRule : uint8_t { kPlain, kIfO0O1, kIfO0O2, kIfO1O2 };
  struct PieceRecipe {
    Corner corners[3];
    SideRule sides[3];  // sides (0,1), (1,2), (2,0)
  };
  using CaseRecipe = std::array<PieceRecipe, 3>;
  // The split of one crossing triangle by the recipes for cases A to D.
  void SplitByRecipes(const std::array<CaseRecipe, 4>& recipes, TriangleList& output, UnfinishedEdges& unfinished,
                      std::vector<engine::Vector3>& vertices, std::vector<engine::Color>& colors,
                      const Triangle3D& triangle, const std::array<int, 3>& ordered,
                      const std::array<float, 3>& distances);

  // The mesh and colours to cut; false (logged) when the original or its mesh is missing or the
  // mesh lacks a colour per vertex.
  bool ReadOriginal(const engine::Mesh*& mesh, std::vector<engine::Vector3>& vertices,
                    std::vector<engine::Color>& colors) const;
  // A new object from the template, posed as the original, with `mesh` in its filter.
  engine::SceneObject* MakePiece(std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& centre);

  // Empties the edge store when a cut ends: a cut keeps nothing between calls.
  struct CutScope {
    explicit CutScope(EdgePool& pool) : pool_(pool) {}
    ~CutScope() { pool_ = EdgePool(); }
    EdgePool& pool_;
  };
  EdgePool edgePool_;  // for the cut running now
};

}  // namespace farm
