// The tweening library under load: 1,000 concurrent tweens of the game's mix (moves, turns,
// scales, punches and 100 Catmull-Rom paths at resolution 10, with their eases), advanced once
// per frame, against a plain loop computing the same eases and paths and writing the same
// transforms (limit: twice the plain loop, no heap allocations in the steady state); and the
// cost of making and killing tweens once the pool is warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

constexpr double kLimit = 2.0;

// One tween of the mix, as the plain loop below computes it.
struct PlainTween {
  enum class Kind { Path, Move, Turn, Scale, PunchMove, PunchTurn } kind = Kind::Move;
  Transform* transform = nullptr;
  float duration = 1.0f;
  Ease ease = Ease::OutQuad;
  bool yoyo = false;
  Vector3 start;
  Vector3 change;  // end - start, the turn's angles, or the punch
  Quaternion startRotation = Quaternion::Identity();
  TweenPath path;
  double time = 0;
};

// The game's mix on 1,000 fresh objects: 100 curved paths, 50 punches, and moves, turns and
// scales, all looping for ever. With `plain` set, the same mix for the plain loop instead.
void MakeThousandTweens(std::vector<PlainTween>* plain = nullptr) {
  for (int i = 0; i < 1000; ++i) {
    Transform* t = SceneObject::Create("tweened")->GetTransform();
    const float f = static_cast<float>(i);
    PlainTween p;
    p.transform = t;
    if (i % 10 == 0) {
      const std::array<Vector3, 3> waypoints = {Vector3(f, 2.5f, 1.0f), Vector3(f + 2.0f, 0.0f, 2.0f),
                                                Vector3(f + 1.0f, 1.0f, 4.0f)};
      const float duration = 0.5f + 0.01f * static_cast<float>(i % 7);
      if (!plain) {
        Tweens::Path(t, waypoints, duration, PathType::CatmullRom, PathMode::Full3D, 10)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
      }
      p = {PlainTween::Kind::Path, t, duration, Ease::InOutQuad, true};
      p.path.Build({Vector3::Zero(), waypoints[0], waypoints[1], waypoints[2]}, PathType::CatmullRom, false, 10);
    } else if (i % 20 == 5) {
      if (!plain) Tweens::PunchPosition(t, {0.0f, 0.5f, 0.0f}, 0.5f).SetLoops(-1);
      p = {PlainTween::Kind::PunchMove, t, 0.5f, Ease::OutQuad, false, Vector3::Zero(), {0.0f, 0.5f, 0.0f}};
    } else if (i % 20 == 15) {
      if (!plain) Tweens::PunchRotation(t, {0.0f, 0.0f, 30.0f}, 0.5f).SetLoops(-1);
      p = {PlainTween::Kind::PunchTurn, t, 0.5f, Ease::OutQuad, false, Vector3::Zero(), {0.0f, 0.0f, 30.0f}};
    } else if (i % 3 == 0) {
      if (!plain) Tweens::Move(t, {f, 1.0f, 2.0f}, 0.7f).SetLoops(-1, LoopType::Yoyo);
      p = {PlainTween::Kind::Move, t, 0.7f, Ease::OutQuad, true, Vector3::Zero(), {f, 1.0f, 2.0f}};
    } else if (i % 3 == 1) {
      if (!plain) Tweens::LocalRotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::LocalAxisAdd).SetLoops(-1);
      p = {PlainTween::Kind::Turn, t, 1.0f, Ease::OutQuad, false, Vector3::Zero(), {0.0f, 720.0f, 0.0f}};
    } else {
      if (!plain) Tweens::Scale(t, 1.2f, 0.6f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
      p = {PlainTween::Kind::Scale, t, 0.6f, Ease::OutBack, true, Vector3::One(), Vector3(0.2f, 0.2f, 0.2f)};
    }
    if (plain) plain->push_back(std::move(p));
  }
}

// What any tweening costs at the least: loop time, ease, value and the transform's write.
void AdvancePlain(std::vector<PlainTween>& tweens, double dt) {
  for (PlainTween& p : tweens) {
    p.time += dt;
    const double loops = std::floor(p.time / p.duration);
    const double t = (p.time - loops * p.duration) / p.duration;
    const bool mirrored = p.yoyo && (static_cast<long long>(loops) & 1) != 0;
    const float e = Easing::Evaluate(p.ease, static_cast<float>(mirrored ? 1.0 - t : t));
    switch (p.kind) {
      case PlainTween::Kind::Path: p.transform->SetPosition(p.path.PointAt(e)); break;
      case PlainTween::Kind::Move: p.transform->SetPosition(p.start + p.change * e); break;
      case PlainTween::Kind::Scale: p.transform->SetLocalScale(p.start + p.change * e); break;
      case PlainTween::Kind::Turn:
        p.transform->SetLocalRotation(p.startRotation * Quaternion::Euler(p.change * e));
        break;
      case PlainTween::Kind::PunchMove:
      case PlainTween::Kind::PunchTurn: {
        const float swing = std::sin(6.28318530717959f * 10.0f * e) * (1.0f - e);
        if (p.kind == PlainTween::Kind::PunchMove) {
          p.transform->SetLocalPosition(p.start + p.change * swing);
        } else {
          p.transform->SetLocalRotation(p.startRotation * Quaternion::Euler(p.change * swing));
        }
        break;
      }
    }
  }
}

void ReportAllocations(benchmark::State& state, long long before, long long frames) {
  const long long allocations = bench::Allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

// Each frame of the tweens is paired with a frame of the plain loop over the same mix on other
// objects; the benchmark's time is the tweens' alone.
void BM_Advance1000Tweens(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  HeadlessHost host;
  MakeThousandTweens();
  std::vector<PlainTween> plain;
  MakeThousandTweens(&plain);
  host.StepFrames(10);  // past the start of every tween
  TweenService& service = Tweens::Service();
  long long frames = 0;
  double plainSeconds = 0;
  double tweenSeconds = 0;
  const long long before = bench::Allocations();
  for (auto _ : state) {
    const auto start = Clock::now();
    service.Update(kFrame, kFrame);
    const auto middle = Clock::now();
    state.PauseTiming();
    AdvancePlain(plain, kFrame);
    const auto end = Clock::now();
    state.ResumeTiming();
    tweenSeconds += std::chrono::duration<double>(middle - start).count();
    plainSeconds += std::chrono::duration<double>(end - middle).count();
    ++frames;
  }
  ReportAllocations(state, before, frames);
  state.counters["tweens"] = Tweens::PlayingCount();
  const double ratio = plainSeconds > 0 ? tweenSeconds / plainSeconds : 0.0;
  state.counters["ratio_to_plain_loop"] = ratio;
  state.counters["limit"] = kLimit;
  state.SetLabel(ratio <= kLimit ? "within the limit" : "OVER the limit");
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
