#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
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
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

constexpr int kColliders = 500;
constexpr int kRays = 10000;

// A bumpy sheet of 2 x 70 x 70 = 9,800 triangles, 10 units across.
std::shared_ptr<Mesh> Sheet() {
  auto mesh = std::make_shared<Mesh>();
  const int n = 71;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      float fx = x / 7.0f, fy = y / 7.0f;
      mesh->vertices.push_back({fx - 5, fy - 5, 0.3f * std::sin(fx * 2.1f) * std::cos(fy * 1.7f)});
      mesh->uv.push_back({x / float(n - 1), y / float(n - 1)});
    }
  }
  std::vector<int> indices;
  for (int y = 0; y + 1 < n; ++y) {
    for (int x = 0; x + 1 < n; ++x) {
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
  HeadlessHost host;
  std::vector<Ray> rays;

  Scene() {
    Random random(42);
    std::vector<Transform*> parents;
    for (int i = 0; i < 20; ++i) {
      SceneObject* p = SceneObject::Create("group");
      p->GetTransform()->SetPosition({random.Range(-20.0f, 20.0f), random.Range(-20.0f, 20.0f), random.Range(30.0f, 70.0f)});
      p->GetTransform()->SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
      parents.push_back(p->GetTransform());
    }
    for (int i = 0; i < kColliders - 1; ++i) {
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
      switch (i % 3) {
        case 0: o->AddComponent<BoxCollider>(); break;
        case 1: o->AddComponent<SphereCollider>(); break;
        default: o->AddComponent<CapsuleCollider>(); break;
      }
    }
    SceneObject* sheet = SceneObject::Create("sheet");
    sheet->GetTransform()->SetPosition({0, 0, 50});
    sheet->GetTransform()->SetLocalScale({4, 4, 4});
    sheet->AddComponent<MeshCollider>()->sharedMesh = Sheet();
    for (int i = 0; i < kRays; ++i) {
      Vector3 target{random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f), random.Range(20.0f, 80.0f)};
      rays.emplace_back(Vector3{0, 0, -10}, target - Vector3{0, 0, -10});
    }
  }
};

void BM_RaycastNearest(benchmark::State& state) {
  Scene scene;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    for (const Ray& ray : scene.rays) hits += Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
  state.counters["hit share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
}
BENCHMARK(BM_RaycastNearest)->Unit(benchmark::kMillisecond);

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

// Rays through the mesh alone, to see the hierarchy's share.
void BM_RaycastMeshOnly(benchmark::State& state) {
  Scene scene;
  Collider* sheet = ObjectFinder::Find("sheet")->GetComponent<Collider>();
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    for (const Ray& ray : scene.rays) hits += sheet->Raycast(ray, hit, 200.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastMeshOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
