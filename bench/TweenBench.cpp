// The tweening library under load: 1,000 concurrent tweens, 100 of them Catmull-Rom paths at
// resolution 10, advanced once per frame (goal: under 0.2 ms, no heap allocations in the steady
// state); and the cost of making and killing tweens once the pool is warm.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

// 900 moves, turns and scales plus 100 curved paths, all looping for ever.
void MakeThousandTweens() {
  for (int i = 0; i < 1000; ++i) {
    Transform* t = SceneObject::Create("tweened")->GetTransform();
    const float f = static_cast<float>(i);
    if (i % 10 == 0) {
      const std::array<Vector3, 3> waypoints = {Vector3(f, 2.5f, 1.0f), Vector3(f + 2.0f, 0.0f, 2.0f),
                                                Vector3(f + 1.0f, 1.0f, 4.0f)};
      Tweens::Path(t, waypoints, 0.5f + 0.01f * (i % 7), PathType::CatmullRom, PathMode::Full3D, 10)
          .SetEase(Ease::InOutQuad)
          .SetLoops(-1, LoopType::Yoyo);
    } else if (i % 3 == 0) {
      Tweens::Move(t, {f, 1.0f, 2.0f}, 0.7f).SetLoops(-1, LoopType::Yoyo);
    } else if (i % 3 == 1) {
      Tweens::LocalRotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::LocalAxisAdd).SetLoops(-1);
    } else {
      Tweens::Scale(t, 1.2f, 0.6f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    }
  }
}

void ReportAllocations(benchmark::State& state, long long before, long long frames) {
  const long long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_Advance1000Tweens(benchmark::State& state) {
  HeadlessHost host;
  MakeThousandTweens();
  host.StepFrames(10);  // past the start of every tween
  TweenService& service = Tweens::Service();
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    service.Update(kFrame, kFrame);
    ++frames;
  }
  ReportAllocations(state, before, frames);
  state.counters["tweens"] = Tweens::PlayingCount();
}
BENCHMARK(BM_Advance1000Tweens)->Unit(benchmark::kMicrosecond);

// The same through the whole frame, hooks and all.
void BM_WorldStepWith1000Tweens(benchmark::State& state) {
  HeadlessHost host;
  MakeThousandTweens();
  host.StepFrames(10);
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    host.GetWorld().Step(kFrame);
    ++frames;
  }
  ReportAllocations(state, before, frames);
}
BENCHMARK(BM_WorldStepWith1000Tweens)->Unit(benchmark::kMicrosecond);

// 100 short tweens and 10 sequences made and finished every frame, on a warm pool.
void BM_MakeAndFinishTweens(benchmark::State& state) {
  HeadlessHost host;
  std::vector<Transform*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(SceneObject::Create("target")->GetTransform());
  const std::array<Vector3, 2> waypoints = {Vector3(1, 2.5f, 0), Vector3(2, 0, 0)};
  auto frame = [&] {
    for (int i = 0; i < 100; ++i) {
      Transform* t = targets[static_cast<size_t>(i)];
      if (i % 10 == 0) {
        Tweens::NewSequence()
            .Append(Tweens::Path(t, waypoints, 0.01f, PathType::CatmullRom))
            .Join(Tweens::Scale(t, 1.0f, 0.01f))
            .AppendCallback([t] { t->SetHasChanged(false); });
      } else {
        Tweens::Move(t, {1, 0, 0}, 0.01f).OnComplete([t] { t->SetHasChanged(false); });
      }
    }
    host.GetWorld().Step(kFrame);
    host.GetWorld().Step(kFrame);
  };
  for (int i = 0; i < 10; ++i) frame();  // warm the pool
  long long frames = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  ReportAllocations(state, before, frames);
}
BENCHMARK(BM_MakeAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
