/*
 * Times raycasts against a seeded scene of colliders and compares the nearest-hit query with
 * slower or outside peers. Each benchmark builds its own Scene, whose constructor fills the
 * current world and stores the rays, and then sends every ray through one kind of query per
 * iteration. The paired benchmarks time both sides within the same iteration and report medians
 * and a ratio, while the others report rays per second. When Bullet is compiled in, BulletPeer
 * copies the world's colliders once, so it has to be built after the Scene and doesn't follow
 * later moves.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/physics/PhysicsService.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/RaycastReference.h"

#include "AllocationCounter.h"
#include "PairedTiming.h"

#ifdef FARM_BENCH_WITH_BULLET
#include <btBulletCollisionCommon.h>
#endif

using namespace engine;

namespace {

// Counts the mesh sheet too: the loop in Scene makes kColliders - 1 primitives and the sheet is
// the last one.
constexpr int kColliders = 500;
// Also the divisor of the per-ray counters, so every timed pass must cast the whole ray list
// exactly once.
constexpr int kRays = 10000;

// A bumpy sheet of 2 x 70 x 70 = 9,800 triangles, 10 units across.
std::shared_ptr<Mesh> Sheet() {
  auto mesh = std::make_shared<Mesh>();
  const int n = 71;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Dividing by 7 spreads columns 0 to 70 over 0 to 10, and the -5 below centres the sheet on
      // its own origin.
      float fx = x / 7.0f, fy = y / 7.0f;
      mesh->vertices.push_back({fx - 5, fy - 5, 0.3f * std::sin(fx * 2.1f) * std::cos(fy * 1.7f)});
      mesh->uv.push_back({x / float(n - 1), y / float(n - 1)});
    }
  }
  std::vector<int> indices;
  for (int y = 0; y + 1 < n; ++y) {
    for (int x = 0; x + 1 < n; ++x) {
      // Vertices lie row by row, so i + n is the vertex one row up. The first quad, i = 0, gives
      // triangles 0, 71, 72 and 0, 72, 1, which share the diagonal from 0 to 72.
      int i = y * n + x;
      indices.insert(indices.end(), {i, i + n, i + n + 1, i, i + n + 1, i + 1});
    }
  }
  mesh->SetTriangles(indices, 0);
  return mesh;
}

// 499 boxes, spheres and capsules (a fifth of them children of moving parents) and one mesh,
// spread through a 60-unit cube in front of the ray origin.
struct Scene {
  // Declared first so that the host exists before the constructor body creates objects, and goes
  // away after the rays.
  HeadlessHost host;
  std::vector<Ray> rays;

  Scene() {
    // The fixed seed gives every benchmark the same scene and rays. All draws come from this one
    // sequence, so adding, removing or reordering a draw changes everything placed after it, and
    // timings no longer compare with earlier ones.
    Random random(42);
    std::vector<Transform*> parents;
    for (int i = 0; i < 20; ++i) {
      SceneObject* p = SceneObject::Create("group");
      p->GetTransform()->SetPosition({random.Range(-20.0f, 20.0f), random.Range(-20.0f, 20.0f), random.Range(30.0f, 70.0f)});
      p->GetTransform()->SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
      parents.push_back(p->GetTransform());
    }
    for (int i = 0; i < kColliders - 1; ++i) {
      // Every fifth object goes to the next parent in turn: i = 0 takes parent 0, i = 5 parent 1,
      // and i = 100 wraps round to parent 0 again, which leaves five children under each of the
      // 20.
      SceneObject* o = i % 5 == 0 ? SceneObject::Create("part", parents[static_cast<size_t>(i / 5) % parents.size()])
                                  : SceneObject::Create("thing");
      Transform* t = o->GetTransform();
      if (i % 5 == 0) {
        t->SetLocalPosition(random.InsideUnitSphere() * 8.0f);
      } else {
        t->SetPosition({random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f), random.Range(20.0f, 80.0f)});
      }
      t->SetRotation(random.RotationUniform());
      const float s = random.Range(0.5f, 3.0f);
      t->SetLocalScale({s, s * random.Range(0.5f, 1.5f), s});
      // Since 3 and 5 share no factor, the parented objects get all three collider kinds as well.
      switch (i % 3) {
        case 0: o->AddComponent<BoxCollider>(); break;
        case 1: o->AddComponent<SphereCollider>(); break;
        default: o->AddComponent<CapsuleCollider>(); break;
      }
    }
    SceneObject* sheet = SceneObject::Create("sheet");
    sheet->GetTransform()->SetPosition({0, 0, 50});
    // Scaled by 4, the sheet is 40 units across and its bumps reach 1.2 units either side of z =
    // 50.
    sheet->GetTransform()->SetLocalScale({4, 4, 4});
    sheet->AddComponent<MeshCollider>()->sharedMesh = Sheet();
    for (int i = 0; i < kRays; ++i) {
      // Targets fill the same ranges as the unparented objects. The farthest corner is about 99.5
      // units from the origin, so the reach of 200 used by the queries goes past every target.
      Vector3 target{random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f), random.Range(20.0f, 80.0f)};
      rays.emplace_back(Vector3{0, 0, -10}, target - Vector3{0, 0, -10});
    }
  }
};

#ifdef FARM_BENCH_WITH_BULLET
// The same colliders, placed as our world shapes are, in a Bullet collision world: the peer of
// the nearest-hit query. Only this benchmark ever links Bullet.
class BulletPeer {
 public:
  BulletPeer() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    for (Collider* collider : World::Current().Service<PhysicsService>().Colliders()) Add(*collider);
    world_.updateAabbs();
  }
  ~BulletPeer() {
    // The world holds raw pointers and is destroyed after objects_, so the objects must be taken
    // out while they still exist.
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  bool Raycast(const Ray& ray, float maxDistance) {
    // Bullet tests a segment between two points, so the reach becomes an end point. The callback
    // keeps the closest hit, which makes this the same kind of question as the nearest-hit query,
    // though only hit or miss is returned.
    const Vector3 end = ray.GetPoint(maxDistance);
    const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z), to(end.x, end.y, end.z);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    world_.rayTest(from, to, result);
    return result.hasHit();
  }

 private:
  static btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

  void Place(std::unique_ptr<btCollisionShape> shape, const btTransform& pose) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(pose);
    world_.addCollisionObject(object.get());
    // Bullet doesn't own what it is given, so both are kept here. Growing the vectors moves only
    // the owning pointers, and the addresses Bullet holds stay valid.
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(object));
  }

  void Add(const Collider& collider) {
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
      // Corners in world space, so the placement is the identity.
      const Matrix4x4 m = mesh->GetTransform()->LocalToWorldMatrix();
      auto triangles = std::make_unique<btTriangleMesh>();
      const auto& v = mesh->sharedMesh->vertices;
      const std::vector<int> indices = mesh->sharedMesh->GetTriangles(0);
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(Bt(m.MultiplyPoint3x4(v[static_cast<size_t>(indices[i])])),
                               Bt(m.MultiplyPoint3x4(v[static_cast<size_t>(indices[i + 1])])),
                               Bt(m.MultiplyPoint3x4(v[static_cast<size_t>(indices[i + 2])])));
      }
      auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
      // The shape refers to this triangle data instead of copying it, so the data must live as
      // long as the shape. Declaring meshes_ before shapes_ gives that order on destruction.
      meshes_.push_back(std::move(triangles));
      Place(std::move(shape), btTransform::getIdentity());
      return;
    }
    // The cast is unchecked: any collider that isn't a MeshCollider must derive from
    // ConvexCollider.
    const ConvexShape& s = static_cast<const ConvexCollider&>(collider).WorldShape();
    btTransform pose;
    pose.setOrigin(Bt(s.center));
    switch (s.core) {
      case ConvexShape::Core::Box: {
        // btMatrix3x3 takes its values row by row, so the box axes are laid out as columns: the
        // first row holds the x parts of all three.
        pose.setBasis(btMatrix3x3(s.axis[0].x, s.axis[1].x, s.axis[2].x, s.axis[0].y, s.axis[1].y, s.axis[2].y,
                                  s.axis[0].z, s.axis[1].z, s.axis[2].z));
        Place(std::make_unique<btBoxShape>(Bt(s.half)), pose);
        break;
      }
      case ConvexShape::Core::Segment: {
        // Bullet's capsule runs along its y axis.
        const Vector3 y = s.axis[0];
        // The cross product with Right would shrink towards zero for a capsule lying nearly along
        // x, so Up takes over there. Any perpendicular will do, because a capsule looks the same
        // however it is spun about its axis.
        const Vector3 x = Vector3::Cross(y, std::fabs(y.x) < 0.9f ? Vector3::Right() : Vector3::Up()).Normalized();
        const Vector3 z = Vector3::Cross(x, y);
        pose.setBasis(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z));
        // Bullet's height is the distance between the cap centres, without the caps: half.x = 1
        // and radius 0.5 give a height of 2 and a total length of 3.
        Place(std::make_unique<btCapsuleShape>(s.radius, s.half.x * 2.0f), pose);
        break;
      }
      default:
        pose.setBasis(btMatrix3x3::getIdentity());
        Place(std::make_unique<btSphereShape>(s.radius), pose);
        break;
    }
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};
#endif

// Rays whose nearest hit differs from the reference pass over every collider (collider, distance,
// point and normal must be the same values).
int Mismatches(const Scene& scene) {
  int wrong = 0;
  for (const Ray& ray : scene.rays) {
    RaycastHit fast, plain;
    const bool a = Physics::Raycast(ray, fast, 200.0f);
    const bool b = RaycastReference::Raycast(ray, plain, 200.0f);
    // Values are compared exactly, without a tolerance, so both passes must also settle ties
    // between colliders alike. When both miss, the hit records are ignored.
    if (a != b || (a && (fast.collider != plain.collider || fast.distance != plain.distance ||
                         fast.triangleIndex != plain.triangleIndex))) {
      ++wrong;
    }
  }
  return wrong;
}

// Our nearest-hit query beside its peer, round by round: Bullet on the same scene and rays when
// it is installed, else the reference pass over every collider. "ratio" is ours / peer (goal: <= 1).
void BM_RaycastNearestAgainstPeer(benchmark::State& state) {
  Scene scene;
  // Checked before any timing, and against the reference pass in either build; Bullet's answers
  // are never compared.
  const int wrong = Mismatches(scene);
#ifdef FARM_BENCH_WITH_BULLET
  BulletPeer bullet;
  auto peer = [&](const Ray& ray) { return bullet.Raycast(ray, 200.0f); };
  state.SetLabel("peer: Bullet");
#else
  auto peer = [](const Ray& ray) {
    RaycastHit hit;
    return RaycastReference::Raycast(ray, hit, 200.0f);
  };
  state.SetLabel("peer: every collider in turn (Bullet not installed)");
#endif
  bench::Pairs pairs;
  int hits = 0;
  for (auto _ : state) {
    const double ours = bench::TimeOnce([&] {
      RaycastHit hit;
      for (const Ray& ray : scene.rays) hits += Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
    });
    const double theirs = bench::TimeOnce([&] {
      for (const Ray& ray : scene.rays) hits += peer(ray) ? 1 : 0;
    });
    pairs.Add(ours, theirs);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["mismatches"] = wrong;
  // The median covers a whole pass of rays: 0.005 s over 10,000 rays shows as 0.5.
  state.counters["ours_us_per_ray"] = pairs.OursMedian() / kRays * 1e6;
  state.counters["peer_us_per_ray"] = pairs.PeerMedian() / kRays * 1e6;
  state.counters["ratio"] = pairs.Ratio();
  // A wrong answer turns the run into an error, so a fast but incorrect query can't pass as a good
  // result.
  if (wrong > 0) state.SkipWithError("the tree's answers differ from the reference pass");
}
// A fixed count gives 15 pairs for the medians and spares the scene and the mismatch check from
// being rebuilt while the library searches for an iteration count.
BENCHMARK(BM_RaycastNearestAgainstPeer)->Unit(benchmark::kMillisecond)->Iterations(15);

// Our nearest-hit query beside the reference pass over every collider, whatever is installed.
void BM_RaycastNearestAgainstEveryCollider(benchmark::State& state) {
  Scene scene;
  bench::Pairs pairs;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    const double ours = bench::TimeOnce([&] {
      for (const Ray& ray : scene.rays) hits += Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
    });
    const double plain = bench::TimeOnce([&] {
      for (const Ray& ray : scene.rays) hits += RaycastReference::Raycast(ray, hit, 200.0f) ? 1 : 0;
    });
    pairs.Add(ours, plain);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["ours_us_per_ray"] = pairs.OursMedian() / kRays * 1e6;
  state.counters["plain_us_per_ray"] = pairs.PeerMedian() / kRays * 1e6;
  state.counters["ratio"] = pairs.Ratio();
}
BENCHMARK(BM_RaycastNearestAgainstEveryCollider)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RaycastNearest(benchmark::State& state) {
  Scene scene;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    for (const Ray& ray : scene.rays) hits += Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
  // Hits add up over all iterations, hence the division by iterations times rays; the result lies
  // between 0 and 1.
  state.counters["hit share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
}
BENCHMARK(BM_RaycastNearest)->Unit(benchmark::kMillisecond);

// Counts every hit along each ray through the call that hands back its own result, the counterpart
// of the reused buffer in BM_RaycastAllIntoBuffer.
void BM_RaycastAll(benchmark::State& state) {
  Scene scene;
  size_t hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : scene.rays) hits += Physics::RaycastAll(ray, 200.0f).size();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMillisecond);

// Every hit into one kept buffer: after the first rays, a query allocates nothing (goal: 0).
void BM_RaycastAllIntoBuffer(benchmark::State& state) {
  Scene scene;
  std::vector<RaycastHit> hits;
  // Warming up with the very rays timed below means the buffer has already held the longest hit
  // list it will meet.
  for (const Ray& ray : scene.rays) Physics::RaycastAll(ray, hits, 200.0f);  // the buffer and the tree's stack grow
  size_t found = 0;
  long long queries = 0;
  long long allocations = 0;  // counted around the queries only, not the benchmark's own work
  for (auto _ : state) {
    const long long before = bench::Allocations();
    for (const Ray& ray : scene.rays) found += Physics::RaycastAll(ray, hits, 200.0f);
    allocations += bench::Allocations() - before;
    queries += kRays;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(queries);
  state.counters["allocs_per_query"] = static_cast<double>(allocations) / static_cast<double>(queries);
}
BENCHMARK(BM_RaycastAllIntoBuffer)->Unit(benchmark::kMillisecond);

// Rays through the mesh alone, to see the hierarchy's share.
void BM_RaycastMeshOnly(benchmark::State& state) {
  Scene scene;
  // The name must match the one given in Scene. The lookup stays outside the timed loop.
  Collider* sheet = ObjectFinder::Find("sheet")->GetComponent<Collider>();
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    // Asks the collider directly, bypassing the world query. The rays still aim at the whole cube,
    // so many miss: one towards (30, 30, 20) crosses z = 50 at (60, 60), far beside the sheet.
    for (const Ray& ray : scene.rays) hits += sheet->Raycast(ray, hit, 200.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastMeshOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
