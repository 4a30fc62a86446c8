// Building a scene as one deep chain of objects, with the same count side by side as a
// reference (goal: the deep build linear in its objects, close to the flat one).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"

namespace {

class Idle : public engine::Component {
  ENGINE_TYPE(Idle, engine::Component)
 public:
  void Update() override {}
};

void BuildScene(benchmark::State& state, bool deep) {
  engine::HeadlessHost host;
  const int count = static_cast<int>(state.range(0));
  auto& scenes = host.GetWorld().Scenes();
  scenes.RegisterScene("Built", [count, deep](engine::Scene) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < count; ++i) {
      engine::SceneObject* object = engine::SceneObject::Create("level" + std::to_string(i), parent);
      object->AddComponent<Idle>();
      if (deep) parent = object->GetTransform();
    }
  });
  for (auto _ : state) scenes.LoadScene("Built");
  state.SetComplexityN(state.range(0));
}

void BM_SceneBuildDeepChain(benchmark::State& state) { BuildScene(state, true); }
void BM_SceneBuildFlat(benchmark::State& state) { BuildScene(state, false); }
BENCHMARK(BM_SceneBuildDeepChain)->RangeMultiplier(2)->Range(250, 2000)->Complexity(benchmark::oN);
BENCHMARK(BM_SceneBuildFlat)->RangeMultiplier(2)->Range(250, 2000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
