// One World::Step over 1,000 objects with 3 components each (empty Update), beside the limit
// of what a step can cost: empty virtual calls over the same 3,000 components, and an empty
// scene's frame. Heap allocations are counted per steady-state frame (goal: none).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"

#include "AllocationCounter.h"
#include "PairedTiming.h"

namespace {

class Idle : public engine::Component {
  ENGINE_TYPE(Idle, engine::Component)
 public:
  void Update() override {}
};

constexpr int kObjects = 1000;
constexpr int kPerObject = 3;
constexpr double kFrame = 1.0 / 60.0;

struct Scene {
  engine::HeadlessHost host;
  std::vector<engine::Component*> components;
  Scene() {
    for (int i = 0; i < kObjects; ++i) {
      engine::SceneObject* object = engine::SceneObject::Create("object");
      for (int c = 0; c < kPerObject; ++c) components.push_back(object->AddComponent<Idle>());
    }
    host.StepFrames(10);  // past Start and first-frame work
  }
};

// The cost of calling each component once per hook, with nothing else: what the three passes of
// a frame (FixedUpdate, Update, LateUpdate) cannot go below when they call every component.
__attribute__((noinline)) void LimitLoop(const std::vector<engine::Component*>& components, int passes) {
  for (engine::Component* c : components) c->Update();
  if (passes < 2) return;
  for (engine::Component* c : components) c->LateUpdate();
  for (engine::Component* c : components) c->FixedUpdate();
}

void BM_WorldStep1000Objects(benchmark::State& state) {
  Scene scene;
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    scene.host.GetWorld().Step(kFrame);
    ++frames;
  }
  const long long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_WorldStep1000Objects);

// Rounds of 100 frames beside 100 rounds of the limit loop. "ratio" is the step against the
// three-pass loop (goal: <= 1.5), "ratio_one_pass" against a single pass of Update calls.
void BM_WorldStepAgainstLimitLoop(benchmark::State& state) {
  Scene scene;
  constexpr int kRounds = 100;
  bench::Pairs three, one;
  for (auto _ : state) {
    const double step = bench::TimeOnce([&] {
      for (int i = 0; i < kRounds; ++i) scene.host.GetWorld().Step(kFrame);
    });
    const double limit = bench::TimeOnce([&] {
      for (int i = 0; i < kRounds; ++i) LimitLoop(scene.components, 3);
    });
    const double single = bench::TimeOnce([&] {
      for (int i = 0; i < kRounds; ++i) LimitLoop(scene.components, 1);
    });
    three.Add(step, limit);
    one.Add(step, single);
  }
  state.counters["step_us"] = three.OursMedian() / kRounds * 1e6;
  state.counters["limit_us"] = three.PeerMedian() / kRounds * 1e6;
  state.counters["ratio"] = three.Ratio();
  state.counters["ratio_one_pass"] = one.Ratio();
}
BENCHMARK(BM_WorldStepAgainstLimitLoop)->Unit(benchmark::kMillisecond)->Iterations(30);

// A frame of a world with nothing in it (goal: under 0.2 us).
void BM_WorldStepEmptyScene(benchmark::State& state) {
  engine::HeadlessHost host;
  host.StepFrames(10);
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    host.GetWorld().Step(kFrame);
    ++frames;
  }
  const long long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_WorldStepEmptyScene);

}  // namespace

BENCHMARK_MAIN();
