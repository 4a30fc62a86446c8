// One World::Step over 1,000 objects with 3 components each (empty Update),
// with heap allocations counted per steady-state frame (goal: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Component.h"
#include "engine/testing/HeadlessHost.h"

#include "AllocationCounter.h"

namespace {

class Idle : public engine::Component {
  ENGINE_TYPE(Idle, engine::Component)
 public:
  void Update() override {}
};

void BM_WorldStep1000Objects(benchmark::State& state) {
  engine::HeadlessHost host;
  for (int i = 0; i < 1000; ++i) {
    engine::SceneObject* object = engine::SceneObject::Create("object");
    for (int c = 0; c < 3; ++c) object->AddComponent<Idle>();
  }
  host.StepFrames(10);  // past Start and first-frame work
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    host.GetWorld().Step(1.0 / 60.0);
    ++frames;
  }
  const long long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_WorldStep1000Objects);

}  // namespace

BENCHMARK_MAIN();
