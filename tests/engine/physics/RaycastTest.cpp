/*
 * Casts rays at box, sphere, capsule and mesh colliders and compares the hits with values worked
 * out by hand or by a plain loop over triangles. Scenes come from Place, and queries go through
 * the static Physics calls or a collider's own Raycast, without stepping a frame, so they must see
 * the current transforms and settings. Later tests cover the filters: layers, length, triggers,
 * back faces and disabled objects. The query settings belong to the world of the running host, so
 * a new host starts with the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/HeadlessHost.h"
#include "support/MathExpect.h"
#include "support/MeshBuilders.h"

using namespace engine;
using engine::testing::Near;

namespace {

class Raycasts : public ::testing::Test {
 protected:
  HeadlessHost host;

  // The object has no parent, so the local scale is also its world scale. Sizes are left at the
  // collider's defaults for the caller to change.
  template <class C>
  C* Place(const std::string& name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::One()) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(position);
    o->GetTransform()->SetEulerAngles(euler);
    o->GetTransform()->SetLocalScale(scale);
    return o->AddComponent<C>();
  }
};

struct PrimitiveCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  // Measured along the ray from its origin, in world units.
  float distance;
  Vector3 normal;
};

TEST_F(Raycasts, PrimitivesReportDistancePointAndNormal) {
  const float r = 1.0f / std::sqrt(2.0f);
  // Each case: one collider at (0, 0, 5) built by name below.
  const PrimitiveCase cases[] = {
      {"box", {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
      {"box", {0, 0.5f, 10}, {0, 0, -1}, 4.0f, {0, 0, 1}},
      {"rotated box", {0.2f, 0, 0}, {0, 0, 1}, 5.2f - std::sqrt(2.0f), {r, 0, -r}},
      {"scaled box", {-5, 0, 5}, {1, 0, 0}, 4.0f, {-1, 0, 0}},
      {"sphere", {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
      {"sphere", {0, 10, 5}, {0, -1, 0}, 9.0f, {0, 1, 0}},
      {"capsule", {0, 1.5f, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
      {"capsule", {0, 1.8f, 0}, {0, 0, 1}, 4.6f, {0, 0.6f, -0.8f}},
      {"capsule", {0, 10, 5}, {0, -1, 0}, 8.0f, {0, 1, 0}},
      {"lying capsule", {-10, 0, 5}, {1, 0, 0}, 7.0f, {-1, 0, 0}},
  };
  for (const PrimitiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kind = c.name;
    SceneObject* object = nullptr;
    if (kind == "box") {
      object = Place<BoxCollider>("b", {0, 0, 5})->GetSceneObject();
      object->GetComponent<BoxCollider>()->size = {2, 2, 2};
    } else if (kind == "rotated box") {
      object = Place<BoxCollider>("b", {0, 0, 5}, {0, 45, 0})->GetSceneObject();
      object->GetComponent<BoxCollider>()->size = {2, 2, 2};
    } else if (kind == "scaled box") {
      // The default size of 1 is stretched to 2 along x, so the near face is at -1 and a ray from
      // -5 travels 4.
      object = Place<BoxCollider>("b", {0, 0, 5}, {}, {2, 1, 1})->GetSceneObject();
    } else if (kind == "sphere") {
      // The largest scale sets the radius in every direction: the ray from above also meets a
      // radius of 1, though y is scaled by 0.5.
      object = Place<SphereCollider>("s", {0, 0, 5}, {}, {2, 0.5f, 1})->GetSceneObject();  // radius 0.5 x 2
    } else if (kind == "capsule") {
      auto* capsule = Place<CapsuleCollider>("c", {0, 0, 5});
      // The height includes the caps, so the top is at y 2 and the straight part ends at 1.5.
      capsule->height = 4;
      capsule->radius = 0.5f;
      object = capsule->GetSceneObject();
    } else {
      auto* capsule = Place<CapsuleCollider>("c", {0, 0, 5}, {0, 0, 90});  // local y now along world x
      capsule->height = 6;
      object = capsule->GetSceneObject();
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c.origin, c.direction), hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_TRUE(Near(hit.point, c.origin + c.direction.Normalized() * c.distance));
    EXPECT_TRUE(Near(hit.normal, c.normal));
    EXPECT_EQ(hit.collider->GetSceneObject(), object);
    // Only mesh hits carry a triangle; the primitives report -1.
    EXPECT_EQ(hit.triangleIndex, -1);
    // The next case puts its collider at the same place, so this one must go first.
    Object::DestroyImmediate(object);
  }
}

TEST_F(Raycasts, RayStartingInsideAPrimitiveMissesItButHitsWhatLiesBeyond) {
  // Both shapes enclose the ray's origin, and neither may be reported on the way out. The first
  // hit is the near face of the far box, at 10 - 0.5.
  Place<SphereCollider>("around", {0, 0, 0})->radius = 2;
  Place<BoxCollider>("inside box", {0, 0, 0})->size = {1, 1, 1};
  auto* beyond = Place<BoxCollider>("beyond", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, beyond);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);
}

struct MeshCase {
  const char* name;
  Vector3 scale;
  Vector3 origin;
  Vector3 direction;
  bool hits;
};

TEST_F(Raycasts, RotatedScaledMeshGivesTriangleAndTextureCoordinate) {
  // The quad at (0, 0, 10), turned 30 degrees about z and stretched 4 x 2; local point (0.3, 0.1)
  // lies in the second triangle at uv (0.8, 0.6).
  const float c30 = std::cos(30.0f * Mathf::Deg2Rad), s30 = std::sin(30.0f * Mathf::Deg2Rad);
  // Scaled first and turned in the next line, the order in which the object's transform applies
  // them.
  const Vector3 local{0.3f * 4, 0.1f * 2, 0};
  const Vector3 target{local.x * c30 - local.y * s30, local.x * s30 + local.y * c30, 10};
  auto* collider = Place<MeshCollider>("quad", {0, 0, 10}, {0, 0, 30}, {4, 2, 1});
  collider->sharedMesh = test::QuadXY();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({target.x, target.y, 0}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
  EXPECT_TRUE(Near(hit.point, target));
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
  EXPECT_EQ(hit.triangleIndex, 1);
  EXPECT_TRUE(Near(hit.textureCoord, {0.8f, 0.6f}));
  // The three weights of a point in a triangle add up to one.
  EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f, 1e-5f);
  // Beside the stretched quad: local x would be 0.55.
  const Vector3 outside{2.2f * c30, 2.2f * s30, 0};
  EXPECT_FALSE(Physics::Raycast(Ray(outside, {0, 0, 1})));
}

// A negative scale on one axis reverses the triangles' winding, so the mirrored quad is hit from
// the opposite side.
TEST_F(Raycasts, MeshIsHitFromItsFrontSideOnly) {
  const MeshCase cases[] = {
      {"front", {1, 1, 1}, {0.1f, 0.2f, 0}, {0, 0, 1}, true},
      {"back", {1, 1, 1}, {0.1f, 0.2f, 20}, {0, 0, -1}, false},
      {"mirrored front", {-1, 1, 1}, {0.1f, 0.2f, 0}, {0, 0, 1}, false},
      {"mirrored back", {-1, 1, 1}, {0.1f, 0.2f, 20}, {0, 0, -1}, true},
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* collider = Place<MeshCollider>("quad", {0, 0, 10}, {}, c.scale);
    collider->sharedMesh = test::QuadXY();
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(Ray(c.origin, c.direction), hit), c.hits);
    if (c.hits) {
      // The reported normal faces against the ray, in the mirrored case too.
      EXPECT_LT(Vector3::Dot(hit.normal, c.direction), 0.0f);
    }
    // With back faces allowed, both sides count, so the ray hits in each of the four cases.
    Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(Physics::Raycast(Ray(c.origin, c.direction)));
    // The setting lasts as long as the world and would otherwise change the result of the next
    // case.
    Physics::SetQueriesHitBackfaces(false);
    Object::DestroyImmediate(collider->GetSceneObject());
  }
}

TEST_F(Raycasts, MeshChangesRebuildTheHierarchy) {
  auto* collider = Place<MeshCollider>("quad", {0, 0, 10});
  auto mesh = test::QuadXY();
  collider->sharedMesh = mesh;
  // Queries the mesh once before the change, so that anything built for the old vertices is
  // already there and has to be replaced.
  ASSERT_TRUE(Physics::Raycast(Ray({0.1f, 0.1f, 0}, {0, 0, 1})));
  // Edits the shared mesh in place; the collider still points at the same object and isn't told.
  for (Vector3& v : mesh->vertices) v += {5, 0, 0};
  mesh->RecalculateBounds();
  EXPECT_FALSE(Physics::Raycast(Ray({0.1f, 0.1f, 0}, {0, 0, 1})));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({5.1f, 0.1f, 0}, {0, 0, 1}), hit));
  // The bounds must follow the edit as well: the mesh moved by 5 and the object sits at z 10.
  EXPECT_TRUE(Near(hit.collider->GetBounds().center, {5, 0, 10}));
}

TEST_F(Raycasts, LargeMeshAgreesWithEveryTriangleTestedInTurn) {
  // A bumpy 10,000-triangle sheet; the hierarchy must find what a plain loop finds.
  auto mesh = std::make_shared<Mesh>();
  const int n = 71;  // 70 x 70 cells, two triangles each
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Dividing by 7 spreads the 71 points from 0 to 10 on each axis.
      float fx = x / 7.0f, fy = y / 7.0f;
      mesh->vertices.push_back({fx, fy, 0.3f * std::sin(fx * 2.1f) * std::cos(fy * 1.7f)});
      mesh->uv.push_back({x / float(n - 1), y / float(n - 1)});
    }
  }
  std::vector<int> indices;
  for (int y = 0; y + 1 < n; ++y) {
    for (int x = 0; x + 1 < n; ++x) {
      // Index of the cell's first corner: i + 1 is its neighbour along x and i + n the one along
      // y. The cell's two triangles share the diagonal from i to i + n + 1.
      int i = y * n + x;
      indices.insert(indices.end(), {i, i + n, i + n + 1, i, i + n + 1, i + 1});
    }
  }
  mesh->SetTriangles(indices, 0);
  auto* collider = Place<MeshCollider>("sheet", {1, 2, 3}, {10, 20, 30}, {1.5f, 0.5f, 2});
  collider->sharedMesh = mesh;
  // Rays start from random directions and reach the sheet from both sides.
  Physics::SetQueriesHitBackfaces(true);

  // The plain loop tests triangles in world space, so it needs the corners moved by the same
  // transform the collider has.
  const Matrix4x4 m = collider->GetTransform()->LocalToWorldMatrix();
  // A fixed seed gives the same rays on each run, so a ray number in a failure message can be
  // traced.
  Random random(7);
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    // The targets reach 1 unit past the sheet's edges, which mixes misses in with the hits.
    Vector3 target = m.MultiplyPoint3x4({random.Range(-1.0f, 11.0f), random.Range(-1.0f, 11.0f), 0});
    Vector3 origin = target + random.OnUnitSphere() * 20.0f;
    Ray ray(origin, target - origin);
    float best = Mathf::Infinity;
    int bestTriangle = -1;
    for (size_t t = 0; t < indices.size(); t += 3) {
      ConvexShape tri = ConvexShape::Triangle(m.MultiplyPoint3x4(mesh->vertices[indices[t]]),
                                              m.MultiplyPoint3x4(mesh->vertices[indices[t + 1]]),
                                              m.MultiplyPoint3x4(mesh->vertices[indices[t + 2]]));
      float d;
      Vector3 normal;
      // Keeps the nearest hit; when two are equally far, the first one found stays.
      if (tri.Raycast(ray, Mathf::Infinity, d, normal) && d < best) {
        best = d;
        bestTriangle = static_cast<int>(t / 3);
      }
    }
    RaycastHit hit;
    const bool found = Physics::Raycast(ray, hit);
    // Both ways must agree on misses too. The index serves only to tell whether the loop found
    // something; it isn't compared with the hit's own triangle.
    ASSERT_EQ(found, bestTriangle >= 0) << "ray " << i;
    if (!found) continue;
    ++hits;
    EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << i;
    EXPECT_NEAR(hit.point.x, ray.GetPoint(best).x, 1e-3f);
  }
  // Guards against a test that passes because nearly every ray missed.
  EXPECT_GT(hits, 150);
}

TEST_F(Raycasts, LayerMasksAndLengthFilterHits) {
  auto* box = Place<BoxCollider>("box", {0, 0, 5});
  // A mask selects layers by bit, so layer 8 is matched by 1 << 8.
  box->GetSceneObject()->SetLayer(8);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* name;
    // The box's near face is at 4.5, so 4.49 falls just short and 4.51 just reaches it.
    float length;
    int mask;
    bool hits;
  } cases[] = {
      {"all layers", Mathf::Infinity, Physics::kAllLayers, true},
      {"its layer", Mathf::Infinity, 1 << 8, true},
      {"other layers", Mathf::Infinity, ~(1 << 8), false},
      {"short of it", 4.49f, Physics::kAllLayers, false},
      {"just reaching it", 4.51f, Physics::kAllLayers, true},
      {"no length", 0.0f, Physics::kAllLayers, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Physics::Raycast(ray, c.length, c.mask), c.hits);
    // The list query has to apply the same length and mask as the single one.
    EXPECT_EQ(Physics::RaycastAll(ray, c.length, c.mask).size(), c.hits ? 1u : 0u);
  }
  box->GetSceneObject()->SetLayer(Layers::kIgnoreRaycast);
  EXPECT_FALSE(Physics::Raycast(ray)) << "the default mask leaves out Ignore Raycast";
  // A mask given by the caller replaces the default one, so the layer can still be hit on request.
  EXPECT_TRUE(Physics::Raycast(ray, Mathf::Infinity, Physics::kAllLayers));
}

TEST_F(Raycasts, AllHitsComeInTheOrderFoundAndTheNearestWins) {
  auto* far = Place<BoxCollider>("far", {0, 0, 20});
  auto* near = Place<SphereCollider>("near", {0, 0, 5});
  auto* middle = Place<CapsuleCollider>("middle", {0, 0, 10});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  // The list isn't sorted by distance: here it follows the order in which the colliders were
  // placed, so a caller who wants the nearest must use Raycast or sort.
  std::vector<RaycastHit> all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, far);
  EXPECT_EQ(all[1].collider, near);
  EXPECT_EQ(all[2].collider, middle);
  EXPECT_NEAR(all[0].distance, 19.5f, 1e-5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, near);
  // The near faces are at 4.5, 9.5 and 19.5, so a length of 12 leaves out the last.
  EXPECT_EQ(Physics::RaycastAll(ray, 12.0f).size(), 2u);
}

TEST_F(Raycasts, DisabledAndInactiveCollidersAreNotHit) {
  auto* box = Place<BoxCollider>("box", {0, 0, 5});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  // Asking the disabled collider directly gives a miss as well, not only the query over the whole
  // world.
  EXPECT_FALSE(box->Raycast(ray, hit, 100));
  EXPECT_TRUE(Near(box->GetBounds().center, {0, 0, 5})) << "bounds stay readable while disabled";
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(ray));
  box->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  box->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(ray));
  Object::Destroy(box->GetSceneObject());
  // No frame runs between the destroy call and this query, and the collider is already left out.
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(Raycasts, OneColliderIgnoresEverythingInFrontAndItsLayerAndTriggerFlag) {
  Place<BoxCollider>("blocker", {0, 0, 3});
  auto* target = Place<SphereCollider>("target", {0, 0, 8});
  target->isTrigger = true;
  target->GetSceneObject()->SetLayer(Layers::kIgnoreRaycast);
  // Three things would hide the target from a default world query: the box in front, its layer and
  // now its trigger flag. The collider's own Raycast heeds none of them, only the length, as the
  // 7.0 against a surface at 7.5 shows.
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(target->Raycast(ray, hit, 100));
  EXPECT_EQ(hit.collider, target);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-5f);
  EXPECT_FALSE(target->Raycast(ray, hit, 7.0f));
}

TEST_F(Raycasts, TriggersAreHitUnlessTurnedOff) {
  auto* trigger = Place<BoxCollider>("trigger", {0, 0, 5});
  trigger->isTrigger = true;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(Physics::QueriesHitTriggers());
  EXPECT_TRUE(Physics::Raycast(ray));
  // The argument overrides the world's setting in both directions: Ignore while triggers are on,
  // Collide while they are off.
  EXPECT_FALSE(Physics::Raycast(ray, Mathf::Infinity, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_TRUE(Physics::Raycast(ray, Mathf::Infinity, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide));
}

TEST(PhysicsSettings, BelongToTheirWorld) {
  {
    HeadlessHost first;
    Physics::SetQueriesHitTriggers(false);
    Physics::SetGravity({0, -1, 0});
  }
  HeadlessHost second;
  EXPECT_TRUE(Physics::QueriesHitTriggers());
  EXPECT_FALSE(Physics::QueriesHitBackfaces());
  EXPECT_TRUE(Near(Physics::Gravity(), {0, -9.81f, 0}));
}

TEST_F(Raycasts, MovedTransformsAreSeenByTheNextQuery) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent->GetTransform());
  child->GetTransform()->SetLocalPosition({0, 0, 5});
  child->AddComponent<BoxCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  // Only the parent moves, and no frame runs before the query: the child's box is now centred at
  // 7, its near face at 6.5.
  parent->GetTransform()->SetPosition({0, 0, 2});
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-5f);
  // The scale stretches the child's offset as well as its box: the centre is at 2 + 5 * 3 = 17 and
  // half the depth is 1.5, so the hit is at 15.5.
  parent->GetTransform()->SetLocalScale({1, 1, 3});
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 2 + 15 - 1.5f, 1e-4f);
  // The box now reaches from x 4.5 to 5.5, clear of the ray along x 0.
  parent->GetTransform()->SetPosition({5, 0, 0});
  EXPECT_FALSE(Physics::Raycast(ray));
}

}  // namespace
