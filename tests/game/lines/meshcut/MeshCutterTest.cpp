/*
 * Checks how the two mesh cutters split triangles, share cut vertices and build the resulting
 * objects. The first tests call the slicing steps on bare vertex and triangle lists, where each
 * index can be worked out by hand; the later ones cut whole objects in a world and examine the
 * meshes, names and poses that come back. MeshCutterExternal gives a piece for each side of the
 * plane, while MeshCutterInternal keeps everything in one object and adds vertices along the cut.
 * Properties and comparisons between passes cover seeded meshes that are too large to list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/lines/meshcut/VegetableMesh.h"
#include "support/LogCapture.h"
#include "tests/game/lines/meshcut/MeshCutWorld.h"

namespace farm {
namespace {

using engine::Color;
using engine::Vector3;
using Triangle3D = MeshRebuilderBase::Triangle3D;
using TriangleList = MeshRebuilderBase::TriangleList;

// Gives tests the slicing steps of a cutter without a scene object behind them.
template <class C>
class Open : public C {
 public:
  using C::CalculateSharedEdges;
  using C::SliceTriangles;
};

// Keeps only the corner indices, so a comparison covers the order of the triangles and their
// winding but not their edges.
std::vector<std::array<int, 3>> IndicesOf(const TriangleList& list) {
  std::vector<std::array<int, 3>> out;
  for (const auto& t : list) out.push_back(t.indices);
  return out;
}

// The result is not normalised: its length is twice the triangle's area, and it is zero for a
// triangle with no area. Swapping two corners flips its sign, which is what makes it useful for
// checking winding.
Vector3 FaceNormal(const std::vector<Vector3>& v, const std::array<int, 3>& t) {
  return Vector3::Cross(v[static_cast<size_t>(t[1])] - v[static_cast<size_t>(t[0])],
                        v[static_cast<size_t>(t[2])] - v[static_cast<size_t>(t[0])]);
}

TEST(MeshCutColour, CornersWeighByTheirDistanceToTheCutPoint) {
  // The cut point is 1 from the red corner, 1 from the green and the square root of 5, about
  // 2.236, from the blue. Each weight is a distance over their sum of 4.236, giving 0.2361, 0.2361
  // and 0.5279, so a farther corner weighs more.
  const Color c = MeshRebuilderBase::InterpolateColor({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0}, {2, 0, 0},
                                                      {0, 2, 0}, {1, 0, 0});
  EXPECT_NEAR(c.r, 0.2361f, 1e-4f);
  EXPECT_NEAR(c.g, 0.2361f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5279f, 1e-4f);
  EXPECT_NEAR(c.a, 1.0f, 1e-6f);
}

// One triangle against the plane x = 0, with the corners' x giving the distances.
class SliceOne : public ::testing::Test {
 protected:
  // Slices the triangle (0, 1, 2) with a cutter of type C and returns the first list of the
  // result. New vertices are appended to vertices_ and their colours to colors_, so a test can
  // read the cut points there from index 3 on. Shared edges are not calculated, as one triangle
  // has no neighbour.
  template <class C>
  TriangleList Slice(std::vector<Vector3> vertices) {
    Open<C> cutter;
    vertices_ = std::move(vertices);
    colors_.assign(vertices_.size(), Color(1, 1, 1, 1));
    TriangleList triangles{Triangle3D(0, 1, 2)};
    return cutter.SliceTriangles(triangles, vertices_, colors_, {1, 0, 0}, 0.0f)[0];
  }
  std::vector<Vector3> vertices_;
  std::vector<Color> colors_;
};

TEST_F(SliceOne, AVertexOnThePlaneDoesNotCross) {
  // The x values are 0, 1 and 1. Zero counts as not negative, so all corners are on one side and
  // the triangle comes back whole with no vertex added.
  const TriangleList out = Slice<MeshCutterExternal>({{0, 0, 0}, {1, 1, 0}, {1, -1, 0}});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].indices, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(vertices_.size(), 3u);
}

TEST_F(SliceOne, CasesAToDGiveTheirTrianglesInOrderWithTheWindingKept) {
  // o0..o2 are 0..2, the cut on o0-o1 is 3 and the second cut 4.
  struct Case {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<std::array<int, 3>> triangles;
    int secondCutFrom, secondCutTo;
  };
  // In case A only corner 0 is negative. Side 0-1 is cut at (0, 0.5, 0), which becomes vertex 3,
  // and side 0-2 at (0, -1/3, 0), which becomes 4. The corner piece is (0, 3, 4), and the
  // four-sided rest is split into (3, 1, 2) and (4, 3, 2). B and C have corner 1 alone on its
  // side, so their second cut is on 1-2 instead.
  const std::vector<Case> cases = {
      {"A", {{-1, 0, 0}, {1, 1, 0}, {2, -1, 0}}, {{0, 3, 4}, {3, 1, 2}, {4, 3, 2}}, 0, 2},
      {"B", {{-1, 0, 0}, {1, 1, 0}, {-2, -1, 0}}, {{1, 4, 3}, {4, 2, 0}, {3, 4, 0}}, 1, 2},
      {"C", {{1, 0, 0}, {-1, 1, 0}, {2, -1, 0}}, {{1, 4, 3}, {0, 3, 4}, {2, 0, 4}}, 1, 2},
      {"D", {{1, 0, 0}, {-1, 1, 0}, {-2, -1, 0}}, {{0, 3, 4}, {4, 3, 1}, {1, 2, 4}}, 0, 2},
      // o2 on the plane counts as not negative: A with the second cut at o2.
      {"A, o2 on the plane", {{-1, 0, 0}, {1, 1, 0}, {0, -1, 0}}, {{0, 3, 4}, {3, 1, 2}, {4, 3, 2}}, 0, 2},
  };
  for (const Case& c : cases) {
    // For a triangle without neighbours both cutters must give the same lists.
    for (bool internal : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (internal ? " internal" : " external"));
      const TriangleList out = internal ? Slice<MeshCutterInternal>(c.vertices) : Slice<MeshCutterExternal>(c.vertices);
      EXPECT_EQ(IndicesOf(out), c.triangles);
      ASSERT_EQ(vertices_.size(), 5u);
      for (int cut : {3, 4}) EXPECT_NEAR(vertices_[static_cast<size_t>(cut)].x, 0.0f, 1e-6f);
      // The second cut lies on its side of the triangle.
      const Vector3 a = c.vertices[static_cast<size_t>(c.secondCutFrom)], b = c.vertices[static_cast<size_t>(c.secondCutTo)];
      // The cross product is zero when vertex 4 lies on the line through a and b. Together with x
      // being 0, this fixes the point on the expected side.
      EXPECT_NEAR(Vector3::Cross(b - a, vertices_[4] - a).Magnitude(), 0.0f, 1e-5f);
      const Vector3 original = FaceNormal(c.vertices, {0, 1, 2});
      for (const auto& t : out) {
        const Vector3 n = FaceNormal(vertices_, t.indices);
        // Triangles without area are skipped because they have no direction to compare. This
        // happens when o2 is on the plane: vertex 4 then falls on corner 2, and (4, 3, 2)
        // collapses to a line.
        if (n.Magnitude() > 1e-6f) EXPECT_GT(Vector3::Dot(n, original), 0.0f);
      }
    }
  }
}

TEST_F(SliceOne, ARotatedTripleStillStartsAtTheCrossingSide) {
  // Corners 0 and 1 on one side: ordered (2, 0, 1), then case A around o0 = 2.
  const TriangleList out = Slice<MeshCutterExternal>({{1, 1, 0}, {1, -1, 0}, {-1, 0, 0}});
  // With o0 = 2, o1 = 0 and o2 = 1, case A's (0, 3, 4), (3, 1, 2) and (4, 3, 2) become (2, 3, 4),
  // (3, 0, 1) and (4, 3, 1). Rotating the corners, rather than swapping two, keeps the winding.
  EXPECT_EQ(IndicesOf(out), (std::vector<std::array<int, 3>>{{2, 3, 4}, {3, 0, 1}, {4, 3, 1}}));
}

TEST(MeshCutInternal, AQuadCutThroughBothTrianglesMakesThreeVertices) {
  Open<MeshCutterInternal> cutter;
  std::vector<Vector3> vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  std::vector<Color> colors(4, Color(1, 1, 1, 1));
  TriangleList triangles{Triangle3D(0, 1, 2), Triangle3D(0, 2, 3)};
  // Has to run before slicing, as it gives the two triangles the common edge through which the
  // second finds the cut vertex made by the first.
  cutter.CalculateSharedEdges(triangles);
  const TriangleList out = cutter.SliceTriangles(triangles, vertices, colors, {1, 0, 0}, 0.3f)[0];
  EXPECT_EQ(out.size(), 6u);
  // The plane crosses sides 1-2 and 0-3 and the diagonal 0-2. The diagonal belongs to both
  // triangles but is cut once, so 4 + 3 = 7 vertices, and two triangles of three parts each make
  // 6.
  EXPECT_EQ(vertices.size(), 7u);
  EXPECT_EQ(colors.size(), 7u);
}

TEST(MeshCutInternal, WithoutSharedEdgesTheCommonSideIsCutTwice) {
  Open<MeshCutterInternal> cutter;
  std::vector<Vector3> vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  std::vector<Color> colors(4, Color(1, 1, 1, 1));
  TriangleList triangles{Triangle3D(0, 1, 2), Triangle3D(0, 2, 3)};
  cutter.SliceTriangles(triangles, vertices, colors, {1, 0, 0}, 0.3f);
  // Here each triangle adds two vertices of its own, so the diagonal gets two at the same place: 4
  // + 2 + 2 = 8.
  EXPECT_EQ(vertices.size(), 8u);
}

TEST(MeshCutEdges, EveryTriangleHoldsItsOwnSideAndEachNeighbourTwice) {
  Open<MeshCutterInternal> cutter;
  TriangleList triangles{Triangle3D(0, 1, 2), Triangle3D(0, 2, 3), Triangle3D(4, 5, 6)};
  cutter.CalculateSharedEdges(triangles);
  ASSERT_EQ(triangles[0].edges.size(), 4u);  // itself twice, then the edge each way with the neighbour
  EXPECT_EQ(triangles[0].edges[0], triangles[0].edges[1]);
  EXPECT_TRUE(triangles[0].edges[2]->Joins(0, 2));
  // Both neighbours must hold the same edge, or a cut made through one would not be seen by the
  // other.
  EXPECT_EQ(triangles[0].edges[2], triangles[1].edges[0]);
  // Triangle (4, 5, 6) touches no other, so it holds only its own entry twice.
  EXPECT_EQ(triangles[2].edges.size(), 2u);
}

// A world for the cutters that build objects.
class MeshCut : public ::testing::Test {
 protected:
  test::MeshCutWorld world;
};

TEST_F(MeshCut, ExternalPlaneThroughGivesTwoNamedPiecesPositiveFirst) {
  auto* cutter = world.MakeCuttable<MeshCutterExternal>("Carrot", BuildVegetableMesh(12, 8, {1, 0.5f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1}));
  const auto pieces = cutter->SplitMeshWithSinglePlane({0.2f, 0, 0}, {1, 0, 0});
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->Name(), "Piece(Clone)0");
  EXPECT_EQ(pieces[1]->Name(), "Piece(Clone)1");
  EXPECT_EQ(test::MeshCutWorld::MeshOf(pieces[0]).Name(), "GeneratedMesh0");
  // The piece on the side the normal points to comes first. Vertices are compared in world space
  // because each piece has its own pivot, and the small tolerance admits those lying on the cut.
  for (const Vector3& v : test::MeshCutWorld::WorldVertices(pieces[0])) EXPECT_GE(v.x, 0.2f - 1e-5f);
  for (const Vector3& v : test::MeshCutWorld::WorldVertices(pieces[1])) EXPECT_LE(v.x, 0.2f + 1e-5f);
  // The source object stays active and keeps its mesh, so the same cutter can be used again below.
  EXPECT_TRUE(cutter->GetSceneObject()->ActiveSelf());

  const auto beside = cutter->SplitMeshWithSinglePlane({5, 0, 0}, {1, 0, 0});
  ASSERT_EQ(beside.size(), 1u);
  // A plane that misses the mesh still gives one piece. It has 12 x 7 x 2 = 168 triangles with
  // three vertices each, 504 in all, since an outer piece stores a vertex for each triangle corner
  // instead of sharing them.
  EXPECT_EQ(test::MeshCutWorld::MeshOf(beside[0]).vertices.size(), 12u * 7u * 2u * 3u);
}

TEST_F(MeshCut, TwoPresetPlanesGiveFourPieces) {
  auto* cutter = world.MakeCuttable<MeshCutterExternal>("Carrot", BuildVegetableMesh(12, 8, {1, 0.5f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1}));
  engine::BuildBracket build;
  auto* across = engine::SceneObject::Create("Across");
  across->GetTransform()->SetForward({1, 0, 0});
  auto* along = engine::SceneObject::Create("Along");
  along->GetTransform()->SetForward({0, 1, 0});
  build.End();
  // A plane passes through its transform's position with the transform's forward as normal. These
  // two cross at the origin, so each half of the first cut is cut again: 2 x 2 = 4.
  cutter->clippingPlanes = {across->GetTransform(), along->GetTransform()};
  EXPECT_EQ(cutter->SplitMeshWithSetPlanes().size(), 4u);

  along->GetTransform()->SetPosition({0, 3, 0});  // misses the mesh: each half stays one piece
  EXPECT_EQ(cutter->SplitMeshWithSetPlanes().size(), 2u);
}

// The pivot is the projected-area-weighted centre, and every vertex keeps its place in the world,
// for objects moved, turned and scaled, alone or under a turned parent.
TEST_F(MeshCut, APieceIsPivotedOnItsCentreAndStaysInPlace) {
  // The position, angles and scale are local, so in the parented case they come on top of the
  // parent's own move and turn.
  struct Case {
    const char* name;
    Vector3 position, euler, scale;
    bool parented;
  };
  const Case cases[] = {{"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false},
                        {"moved and turned", {3, -1, 2}, {10, 30, 45}, {1, 1, 1}, false},
                        {"scaled", {1, 2, 3}, {0, 0, 20}, {2, 1, 1}, false},
                        {"under a turned parent", {1, 0, 0}, {0, 0, 30}, {1, 1, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = BuildVegetableMesh(10, 6, {1, 0.6f, 0.4f}, {1, 0, 0, 1}, {0, 0, 1, 1});
    auto* cutter = world.MakeCuttable<MeshCutterExternal>("Veg", mesh);
    engine::Transform* t = cutter->GetTransform();
    if (c.parented) {
      auto* parent = engine::SceneObject::Create("Board");
      parent->GetTransform()->SetPosition({-2, 1, 0});
      parent->GetTransform()->SetEulerAngles({0, 40, 0});
      t->SetParent(parent->GetTransform(), false);
    }
    // Set after SetParent, so the pose means the same relative to the parent however the object
    // was attached.
    t->SetLocalPosition(c.position);
    t->SetLocalEulerAngles(c.euler);
    t->SetLocalScale(c.scale);
    // The plane is chosen in the mesh's own space and carried into the world, so it passes through
    // the mesh in every case.
    const Vector3 planePoint = t->TransformPoint({0.3f, 0, 0});
    const auto pieces = cutter->SplitMeshWithSinglePlane(planePoint, t->TransformDirection({1, 0.2f, 0}));
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<Vector3> before;
    // These positions are read after the split, so the check relies on the cutter leaving the
    // source mesh and its transform as they were.
    for (const Vector3& v : mesh->vertices) before.push_back(t->TransformPoint(v));
    for (engine::Transform* piece : pieces) {
      // A piece becomes a sibling of the object it was cut from, not its child.
      EXPECT_EQ(piece->Parent(), t->Parent());
      const engine::Mesh& m = test::MeshCutWorld::MeshOf(piece);
      // Recentred: the weighted centre of the piece's own triangles is its origin.
      Vector3 weighted = Vector3::Zero();
      float sum = 0;
      // Three vertices in a row form one triangle, as an outer piece does not share vertices.
      for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
        const Vector3 &a = m.vertices[i], &b = m.vertices[i + 1], &d = m.vertices[i + 2];
        // This is the area of the triangle's projection on the X-Y plane. Corners (0, 0), (2, 0)
        // and (0, 2) give |0 + 2 x 2 + 0| / 2 = 2. The absolute value stops triangles facing
        // opposite ways from cancelling out.
        const float w = std::fabs(a.x * (b.y - d.y) + b.x * (d.y - a.y) + d.x * (a.y - b.y)) / 2;
        weighted += (a + b + d) / 3.0f * w;
        sum += w;
      }
      EXPECT_LT((weighted / sum).Magnitude(), 1e-4f);
      // Every original vertex of the piece is still where it was.
      for (const Vector3& v : test::MeshCutWorld::WorldVertices(piece)) {
        float nearest = 1e9f;
        for (const Vector3& b : before) nearest = std::min(nearest, Vector3::Distance(b, v));
        // The signed distance from the cut plane. Vertices within 0.001 of it may have been made
        // by the cut and have no original to match, so only those farther away are compared.
        const float side = Vector3::Dot(v - planePoint, t->TransformDirection({1, 0.2f, 0}).Normalized());
        if (std::fabs(side) > 1e-3f) EXPECT_LT(nearest, 1e-4f);
      }
    }
  }
}

TEST_F(MeshCut, APieceWithNoShadowOnXYTakesThePlainMeanAsItsCentre) {
  // A floor in the X-Z plane: every triangle's projected area is 0.
  auto mesh = test::Coloured({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
  auto* cutter = world.MakeCuttable<MeshCutterExternal>("Floor", mesh);
  cutter->GetTransform()->SetPosition({4, 0, 0});
  const auto pieces = cutter->SplitMeshWithSinglePlane({4, 0, 0.5f}, {0, 0, 1});
  ASSERT_EQ(pieces.size(), 2u);
  for (engine::Transform* piece : pieces) {
    const engine::Mesh& m = test::MeshCutWorld::MeshOf(piece);
    Vector3 mean = Vector3::Zero();
    for (const Vector3& v : m.vertices) {
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
      mean += v;
    }
    EXPECT_LT((mean / static_cast<float>(m.vertices.size())).Magnitude(), 1e-5f);
  }
  for (const Vector3& v : test::MeshCutWorld::WorldVertices(pieces[0])) EXPECT_GE(v.z, 0.5f - 1e-5f);
}

// Scaled by (2, 1, 1) and turned, every cut vertex lies on the world plane.
TEST_F(MeshCut, CutVerticesOfAScaledObjectLieOnTheWorldPlane) {
  auto mesh = BuildVegetableMesh(16, 10, {1, 0.7f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1});
  auto* cutter = world.MakeCuttable<MeshCutterInternal>("Scaled", mesh, "Cut/Plain");
  engine::Transform* t = cutter->GetTransform();
  t->SetPosition({1, -2, 0.5f});
  t->SetEulerAngles({0, 0, 35});
  // An uneven scale shows whether the plane is carried into mesh space correctly. With x doubled,
  // a world normal of (1, 1, 0) corresponds to (2, 1, 0) in the mesh; using it unchanged would put
  // the cut vertices off the world plane.
  t->SetLocalScale({2, 1, 1});
  const Vector3 point{1.4f, -1.8f, 0.6f};
  const Vector3 normal = Vector3(1, 2, 0.5f).Normalized();
  const auto result = cutter->SplitMeshWithSinglePlane(point, normal);
  ASSERT_EQ(result.size(), 1u);
  const engine::Mesh& m = test::MeshCutWorld::MeshOf(result[0]);
  // Without this the loop below could pass by having no cut vertices to look at.
  ASSERT_GT(m.vertices.size(), mesh->vertices.size());
  EXPECT_EQ(m.Name(), "GeneratedMesh");
  // Vertices made by the cut follow the original ones, so they start at the old vertex count.
  for (size_t i = mesh->vertices.size(); i < m.vertices.size(); ++i) {
    EXPECT_NEAR(Vector3::Dot(result[0]->TransformPoint(m.vertices[i]) - point, normal), 0.0f, 1e-5f);
  }
}

TEST_F(MeshCut, InternalKeepsEveryVertexInOneObject) {
  auto mesh = BuildVegetableMesh(12, 8, {1, 0.5f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1});
  auto* cutter = world.MakeCuttable<MeshCutterInternal>("Whole", mesh, "Cut/Plain");
  const auto result = cutter->SplitMeshWithSinglePlane({0.1f, 0, 0}, {1, 0.3f, 0});
  ASSERT_EQ(result.size(), 1u);
  const engine::Mesh& m = test::MeshCutWorld::MeshOf(result[0]);
  ASSERT_GT(m.vertices.size(), mesh->vertices.size());
  // The original vertices keep both their values and their indices, without the recentring the
  // outer pieces get.
  for (size_t i = 0; i < mesh->vertices.size(); ++i) EXPECT_EQ(m.vertices[i], mesh->vertices[i]);
  EXPECT_EQ(m.colors.size(), m.vertices.size());
  // Closed, so each crossed side belongs to two crossing triangles, which share its one cut vertex:
  // as many new vertices as crossing triangles (each of which adds two triangles).
  const size_t crossing = (m.GetTriangles(0).size() - mesh->GetTriangles(0).size()) / 6;
  EXPECT_EQ(m.vertices.size() - mesh->vertices.size(), crossing);
}

// The neighbour-only shared-edge pass against the pairwise one, on seeded meshes with shared,
// non-manifold and repeated corners, cut by three planes in turn.
TEST_F(MeshCut, TheFastSharedEdgePassGivesThePairwiseResult) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // One generator supplies the vertices, the indices and then the planes. The first two are
    // drawn for even seeds too, although those seeds cut a vegetable mesh instead.
    engine::Random random(seed);
    std::vector<Vector3> vertices;
    for (int i = 0; i < 40; ++i) vertices.push_back(random.InsideUnitSphere());
    std::vector<int> indices;
    // 360 indices make 120 triangles over only 40 vertices, so sides shared by more than two
    // triangles and triangles repeating a corner can turn up.
    for (int i = 0; i < 360; ++i) indices.push_back(random.Range(0, 40));
    auto mesh = seed % 2 == 0 ? BuildVegetableMesh(10, 7, {1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1})
                              : test::Coloured(vertices, indices);
    engine::BuildBracket build;
    std::vector<engine::Ref<engine::Transform>> planes;
    for (int p = 0; p < 3; ++p) {
      auto* plane = engine::SceneObject::Create("Plane");
      plane->GetTransform()->SetPosition(random.InsideUnitSphere() * 0.5f);
      plane->GetTransform()->SetForward(random.OnUnitSphere());
      planes.emplace_back(plane->GetTransform());
    }
    build.End();
    std::vector<const engine::Mesh*> results;
    // Both runs get the same mesh and the same planes, so the way shared edges are found is the
    // only difference.
    for (bool pairwise : {true, false}) {
      auto* cutter = world.MakeCuttable<MeshCutterInternal>("Seeded", mesh, "Cut/Plain");
      cutter->pairwiseSharedEdges = pairwise;
      cutter->clippingPlanes = planes;
      const auto out = cutter->SplitMeshWithSetPlanes();
      ASSERT_EQ(out.size(), 1u);
      results.push_back(&test::MeshCutWorld::MeshOf(out[0]));
    }
    // Makes sure the planes really cut something, as two uncut meshes would be equal whichever
    // pass was used.
    EXPECT_GT(results[0]->vertices.size(), mesh->vertices.size());
    // Exact equality is meant: the fast pass must also make the vertices and triangles in the same
    // order.
    EXPECT_EQ(results[0]->vertices, results[1]->vertices);
    EXPECT_EQ(results[0]->colors, results[1]->colors);
    EXPECT_EQ(results[0]->GetTriangles(0), results[1]->GetTriangles(0));
  }
}

// A digest of every byte the outer cutter gives back (meshes, names and poses), so a faster pass
// must give exactly what the first one did.
uint64_t Digest(const std::vector<engine::Transform*>& pieces) {
  uint64_t hash = 1469598103934665603ull;
  auto add = [&hash](const void* data, size_t size) {
    // Each byte is mixed in by an exclusive or followed by a multiplication that wraps around in
    // 64 bits. The result therefore depends on the order of the bytes, and a float differing in
    // its last bit changes it.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  // The order of the pieces counts too, so the same pieces returned in another order give another
  // digest.
  for (const engine::Transform* piece : pieces) {
    const engine::Mesh& m = test::MeshCutWorld::MeshOf(piece);
    add(m.Name().data(), m.Name().size());
    add(piece->Name().data(), piece->Name().size());
    add(m.vertices.data(), m.vertices.size() * sizeof(Vector3));
    add(m.colors.data(), m.colors.size() * sizeof(Color));
    add(m.normals.data(), m.normals.size() * sizeof(Vector3));
    add(m.GetTriangles(0).data(), m.GetTriangles(0).size() * sizeof(int));
    const Vector3 position = piece->Position();
    const engine::Quaternion rotation = piece->Rotation();
    add(&position, sizeof position);
    add(&rotation, sizeof rotation);
  }
  return hash;
}

TEST_F(MeshCut, TheOuterCutGivesTheFirstPassResultOnSeededMeshes) {
  struct Case {
    uint32_t seed;
    bool presetPlanes;
    uint64_t digest;
  };
  // Each digest belongs to one exact sequence of random draws. Adding, removing or reordering a
  // draw below changes the mesh, pose or planes and with them the digest, even if the cutter is
  // unchanged.
  const Case cases[] = {{1, false, 0x21f03a9efe56c55dull},
                       {2, false, 0x0f004ef1a4ff6181ull},
                       {3, true, 0xbfe9637a732a8977ull},
                       {4, true, 0xba12b162859174c1ull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    engine::Random random(c.seed);
    std::vector<Vector3> vertices;
    // Drawn for even seeds as well, so removing these draws there would shift the pose and planes
    // that follow.
    for (int i = 0; i < 60; ++i) vertices.push_back(random.InsideUnitSphere());
    std::vector<int> indices;
    for (int i = 0; i < 600; ++i) indices.push_back(random.Range(0, 60));
    auto mesh = c.seed % 2 == 0 ? BuildVegetableMesh(40, 26, {1, 0.6f, 0.5f}, {1, 0.4f, 0, 1}, {0.2f, 0.8f, 0.1f, 1})
                                : test::Coloured(vertices, indices);
    auto* cutter = world.MakeCuttable<MeshCutterExternal>("Seeded", mesh);
    engine::Transform* t = cutter->GetTransform();
    t->SetPosition(random.InsideUnitSphere());
    // The elements of a braced list are evaluated from left to right, so the three angles are
    // drawn in the order x, y, z.
    t->SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
    t->SetLocalScale({1.5f, 1, 0.8f});
    std::vector<engine::Transform*> pieces;
    if (c.presetPlanes) {
      engine::BuildBracket build;
      for (int p = 0; p < 3; ++p) {
        auto* plane = engine::SceneObject::Create("Plane");
        // Centred on the object's position with a small offset, so that the planes pass near the
        // mesh's middle.
        plane->GetTransform()->SetPosition(t->Position() + random.InsideUnitSphere() * 0.4f);
        plane->GetTransform()->SetForward(random.OnUnitSphere());
        cutter->clippingPlanes.emplace_back(plane->GetTransform());
      }
      build.End();
      pieces = cutter->SplitMeshWithSetPlanes();
    } else {
      pieces = cutter->SplitMeshWithSinglePlane(t->Position() + random.InsideUnitSphere() * 0.3f, random.OnUnitSphere());
    }
    EXPECT_GE(pieces.size(), 2u);
    // On a mismatch the actual digest is printed in hexadecimal, the form used in the table above.
    EXPECT_EQ(Digest(pieces), c.digest) << std::hex << Digest(pieces);
  }
}

TEST_F(MeshCut, AMeshWithoutAColourPerVertexIsNotCut) {
  test::LogCapture log;
  auto mesh = test::Coloured({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}, {0, 1, 2});
  // Leaves two colours for three vertices. The plane x = 0 would otherwise cross this triangle, so
  // the empty result comes from the colour check and not from a missed cut.
  mesh->colors.pop_back();
  auto* cutter = world.MakeCuttable<MeshCutterExternal>("Pale", mesh);
  EXPECT_TRUE(cutter->SplitMeshWithSinglePlane({0, 0, 0}, {1, 0, 0}).empty());
  EXPECT_TRUE(log.Contains("needs one colour per vertex"));
}

TEST(MeshCutTriangles, EverySubmeshGivesItsTriplesInOrder) {
  engine::Mesh mesh;
  mesh.vertices.assign(6, Vector3::Zero());
  mesh.SetTriangles({0, 1, 2}, 0);
  // The second submesh holds the same three corners in both windings. Both must come out, after
  // the triangle of submesh 0, with their indices unchanged and neither merged nor dropped.
  mesh.SetTriangles({3, 4, 5, 5, 4, 3}, 1);
  EXPECT_EQ(IndicesOf(MeshRebuilderBase::MeshToSplitTriangles(mesh)),
            (std::vector<std::array<int, 3>>{{0, 1, 2}, {3, 4, 5}, {5, 4, 3}}));
}

}  // namespace
}  // namespace farm
