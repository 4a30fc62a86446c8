/*
 * Checks mesh and renderer bounds, visibility against a camera, and when materials and meshes are
 * copied. The fixture builds cubes whose filter holds a shared mesh, and renderer bounds are that
 * mesh's bounds carried through the transform. Visibility is tested first with a bare projection
 * matrix and then with a Camera component, which adds its culling mask. For materials and filter
 * meshes, reading the shared one makes no copy, while asking for the object's own makes one on the
 * first call and returns it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessHost.h"
#include "support/MeshBuilders.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A camera at `position` looking along +Z: projection times a view that looks down -Z.
Matrix4x4 CameraLookingForward(Vector3 position) {
  // The translation is applied first, then the z flip. With the camera at z = -5, a point at z = 5
  // moves to 10 and then to -10, which is in front for a projection that looks down -Z.
  const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate(-position);
  return Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * view;
}

class MeshRendererTest : public ::testing::Test {
 protected:
  // The size is the full edge length, so the default cube reaches 0.5 from its centre on each
  // axis.
  MeshRenderer* MakeCube(const char* name, Vector3 position, float size = 1.0f) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->sharedMesh = test::Cube(Vector3::Zero(), size);
    return object->AddComponent<MeshRenderer>();
  }
  HeadlessHost host;
};

TEST_F(MeshRendererTest, CubeBoundsAndNormals) {
  auto mesh = test::Cube({1, 2, 3}, 2.0f);
  ExpectNear(mesh->GetBounds().center, {1, 2, 3});
  ExpectNear(mesh->GetBounds().extents, {1, 1, 1});
  mesh->RecalculateNormals();
  // Six faces with four vertices each. Corners are not shared between faces, so each vertex can
  // carry the normal of its own face.
  ASSERT_EQ(mesh->normals.size(), 24u);
  for (size_t i = 0; i < 24; ++i) {
    // Each normal points from the centre to its face.
    const Vector3 out = mesh->vertices[i] - Vector3{1, 2, 3};
    const Vector3 n = mesh->normals[i];
    // With an edge of 2, each component of out is 1 or -1, and the comparisons keep only the one
    // along the normal's main axis. A corner at (1, 1, -1) with normal (0, 0, -1) gives the
    // expected value (0, 0, -1), so a flipped normal fails.
    ExpectNear(n, {out.x * (std::abs(n.x) > 0.5f), out.y * (std::abs(n.y) > 0.5f), out.z * (std::abs(n.z) > 0.5f)});
    EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
  }
  mesh->vertices.push_back({5, -4, 3});
  mesh->RecalculateBounds();
  // The cube spans (0, 1, 2) to (2, 3, 4); the added vertex lowers the y minimum to -4 and raises
  // the x maximum to 5.
  ExpectNear(mesh->GetBounds().Min(), {0, -4, 2});
  ExpectNear(mesh->GetBounds().Max(), {5, 3, 4});
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
  MeshRenderer* renderer = MakeCube("cube", {10, 0, 0}, 2.0f);
  renderer->GetTransform()->SetLocalScale({2, 1, 1});
  renderer->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  const Bounds bounds = renderer->GetBounds();
  ExpectNear(bounds.center, {10, 0, 0});
  // Half the edge is 1, the scale makes the extents (2, 1, 1), and the quarter turn about y swaps
  // x and z to give (1, 1, 2).
  ExpectNear(bounds.extents, {1, 1, 2});
  SceneObject* bare = SceneObject::Create("bare");
  bare->GetTransform()->SetPosition({1, 2, 3});
  // With no mesh to measure, the bounds shrink to a point at the object's position.
  auto* lone = bare->AddComponent<MeshRenderer>();
  ExpectNear(lone->GetBounds().center, {1, 2, 3});
  ExpectNear(lone->GetBounds().extents, Vector3::Zero());
}

TEST_F(MeshRendererTest, VisibleToACameraInFrontAndNotBehindOrAside) {
  const Matrix4x4 camera = CameraLookingForward({0, 0, -5});
  struct Case {
    const char* name;
    Vector3 position;
    bool visible;
  };
  // The camera is at z = -5, so the far plane lies at z = 95 and a cube at 100 is past it. The
  // cube at x = -11 reaches only to -10.5, but its back face is 10.5 away, where the half-width is
  // about 10.78, so part of it is in view. At y = 8 the lower face is at 7.5, above a half-height
  // of about 6.
  const std::vector<Case> cases = {
      {"in front", {0, 0, 5}, true},
      {"behind", {0, 0, -10}, false},
      {"beyond the far plane", {0, 0, 100}, false},
      {"far to the right", {50, 0, 5}, false},
      {"crossing the left edge", {-11.0f, 0, 5}, true},  // half-width of the view there is ~10.3
      {"above the top", {0, 8, 5}, false},
  };
  for (const Case& c : cases) {
    MeshRenderer* renderer = MakeCube(c.name, c.position);
    EXPECT_EQ(renderer->IsVisibleFrom(camera), c.visible) << c.name;
    EXPECT_EQ(GeometryUtility::IsVisible(camera, renderer->GetBounds()), c.visible) << c.name;
  }
}

TEST_F(MeshRendererTest, DisabledOrInactiveRenderersAreNotVisible) {
  const Matrix4x4 camera = CameraLookingForward(Vector3::Zero());
  MeshRenderer* renderer = MakeCube("cube", {0, 0, 5});
  ASSERT_TRUE(renderer->IsVisibleFrom(camera));
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsVisibleFrom(camera));
  // Enabled again first, so that the next check fails on the inactive object alone.
  renderer->SetEnabled(true);
  renderer->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(renderer->IsVisibleFrom(camera));
}

TEST_F(MeshRendererTest, TheMaterialIsTheRenderersOwnCopyMadeOnce) {
  auto shared = std::make_shared<Material>("Unlit/Texture");
  shared->SetName("Belt");
  MeshRenderer* a = MakeCube("a", Vector3::Zero());
  MeshRenderer* b = MakeCube("b", Vector3::Zero());
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call clones the shared material and puts the clone in its place, which is why
  // SharedMaterial returns it afterwards too.
  auto own = a->GetMaterial();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->GetMaterial(), own);
  EXPECT_EQ(a->SharedMaterial(), own);
  EXPECT_EQ(own->Name(), "Belt (Instance)");
  EXPECT_EQ(own->ShaderName(), "Unlit/Texture");
  own->SetMainTextureOffset({-0.5f, 0});
  EXPECT_EQ(shared->GetMainTextureOffset(), Vector2(0, 0));
  // The other renderer still uses the original, untouched by the copy made for the first.
  EXPECT_EQ(b->SharedMaterial(), shared);
  auto given = std::make_shared<Material>();
  b->SetMaterial(given);
  EXPECT_EQ(b->GetMaterial(), given) << "an assigned material is not copied again";
  SceneObject* empty = SceneObject::Create("empty");
  EXPECT_EQ(empty->AddComponent<MeshRenderer>()->GetMaterial(), nullptr);
}

TEST_F(MeshRendererTest, FilterMeshIsCopiedOnFirstUse) {
  MeshRenderer* renderer = MakeCube("cube", Vector3::Zero());
  auto* filter = renderer->GetComponent<MeshFilter>();
  // The shared mesh is kept here so that it can be compared after the filter has made its copy.
  auto shared = filter->sharedMesh;
  auto own = filter->GetMesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(filter->GetMesh(), own);
  own->vertices[0] = {0, 9, 0};
  own->RecalculateBounds();
  // The renderer measures the filter's own copy once there is one; the shared cube keeps its top
  // at 0.5.
  EXPECT_NEAR(renderer->GetBounds().Max().y, 9.0f, 1e-5f);
  EXPECT_NEAR(shared->GetBounds().Max().y, 0.5f, 1e-5f);
}

TEST_F(MeshRendererTest, SkinnedRendererUsesAuthoredBoundsOrItsMesh) {
  SceneObject* object = SceneObject::Create("sheet");
  auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
  skinned->sharedMesh = test::Cube({0, 1, 0}, 2.0f);
  ExpectNear(skinned->GetBounds().center, {0, 1, 0});
  // The second argument is the full size, so 4 gives extents of 2. Once set, these bounds take the
  // place of the mesh's.
  skinned->localBounds = Bounds({0, 0, 0}, {4, 4, 4});
  ExpectNear(skinned->GetBounds().extents, {2, 2, 2});
}

}  // namespace

namespace {

TEST(RendererAndCamera, VisibleToARealCameraHonoursItsCullingMask) {
  HeadlessHost host;
  auto* camera = SceneObject::Create("cam")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 0, -5});
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  mesh->SetTriangles({0, 1, 2}, 0);
  SceneObject* object = SceneObject::Create("tri");
  object->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto* renderer = object->AddComponent<MeshRenderer>();
  EXPECT_TRUE(renderer->IsVisibleFrom(*camera));
  object->SetLayer(Layers::kUI);
  // Clears the UI bit and leaves all others set, so only objects on that layer are left out.
  camera->cullingMask = ~(1 << Layers::kUI);
  EXPECT_FALSE(renderer->IsVisibleFrom(*camera));
  // -1 sets every bit again, so the half turn alone is what hides the triangle next.
  camera->cullingMask = -1;
  camera->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
  EXPECT_FALSE(renderer->IsVisibleFrom(*camera));
}

}  // namespace
