/*
 * Times a single-plane cut of a mesh by two cutter components at 500, 2,000 and 10,000 triangles.
 * Each run sets up a world with one cuttable object, repeats the same cut on it and destroys the
 * resulting pieces outside the measured time. Beside the benchmark's own timing it reports page
 * faults per cut and the cut's time as a multiple of a plain copy of the mesh arrays.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "game/lines/meshcut/MeshCutterExternal.h"
#include "game/lines/meshcut/MeshCutterInternal.h"
#include "game/lines/meshcut/VegetableMesh.h"
#include "toolkit/ToolkitTypes.h"

using namespace engine;

namespace {

// Ellipsoids of 2 x segments x (rings - 1) triangles: 500, 2,000 and 10,000.
std::shared_ptr<Mesh> MeshOf(int triangles) {
  // The segments are chosen so that the rings come out whole: 500 triangles give 500 / 50 + 1 = 11
  // rings, 2,000 give 21 and 10,000 give 51. Another count would use 100 segments and be rounded
  // down.
  const int segments = triangles == 500 ? 25 : triangles == 2000 ? 50 : 100;
  const int rings = triangles / (2 * segments) + 1;
  return farm::BuildVegetableMesh(segments, rings, {1.0f, 0.5f, 0.5f}, {1, 0.4f, 0, 1}, {0.2f, 0.8f, 0.1f, 1});
}

// A world whose resources hold the piece template, and one cuttable object.
struct CutScene {
  std::filesystem::path dir;
  std::unique_ptr<HeadlessHost> host;
  SceneObject* object = nullptr;

  template <class C>
  C* Make(std::shared_ptr<Mesh> mesh) {
    dir = std::filesystem::temp_directory_path() / "farm-meshcut-bench";
    std::filesystem::create_directories(dir / "Cut");
    // The stream is a temporary that closes at the end of the statement, so the template is
    // complete on disk before the host is built. The template names itself as the prefab for
    // further pieces.
    std::ofstream(dir / "Cut/Piece.json") << R"({"template": {"name": "Piece", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "MeshCutterExternal", "originalTransform": "Piece", "generatedObjectPrefab": "Cut/Piece"}]}})";
    WorldConfig config;
    config.resourcesOverlay = dir;
    host = std::make_unique<HeadlessHost>(config);
    RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterLineTypes();
    object = SceneObject::Create("Vegetable");
    object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    auto* cutter = object->AddComponent<C>();
    cutter->originalTransform = object->GetTransform();
    cutter->generatedObjectPrefab = TemplateRef("Cut/Piece");
    return cutter;
  }
  ~CutScene() {
    // The host goes first so that the world is gone before its resource folder. The error code
    // overload keeps a failed removal from throwing out of the destructor.
    host.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The floor for any cutter that writes its output: one copy of the vertex, colour and index arrays.
// The best of a few batches, so a batch that lands on fresh pages or a busy core does not set it.
double PlainCopySeconds(const Mesh& mesh) {
  const int batches = 5, rounds = 50;
  double best = 1e9;
  for (int batch = 0; batch < batches; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
      // The copies are made and freed anew in each round, so allocation is part of the floor.
      // Without DoNotOptimize the compiler could drop the unused arrays.
      std::vector<Vector3> vertices = mesh.vertices;
      std::vector<Color> colors = mesh.colors;
      std::vector<int> indices = mesh.GetTriangles(0);
      benchmark::DoNotOptimize(vertices.data());
      benchmark::DoNotOptimize(colors.data());
      benchmark::DoNotOptimize(indices.data());
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds);
  }
  return best;
}

template <class C>
void Cut(benchmark::State& state) {
  CutScene scene;
  auto mesh = MeshOf(static_cast<int>(state.range(0)));
  C* cutter = scene.Make<C>(mesh);
  double seconds = 0.0;
  int64_t cuts = 0;
  long faults = 0;  // fresh pages the kernel maps for a cut
  auto minflt = [] {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
  };
  for (auto _ : state) {
    // Faults are read before the clock starts and after it stops, which keeps getrusage out of the
    // seconds used for the ratio, though not out of the benchmark's own time.
    const long f0 = minflt();
    const auto start = std::chrono::steady_clock::now();
    auto pieces = cutter->SplitMeshWithSinglePlane({0.05f, 0.0f, 0.0f}, {1.0f, 0.1f, 0.0f});
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++cuts;
    faults += minflt() - f0;
    // Destroying the pieces keeps them from piling up over the iterations, and the pause keeps
    // that work out of the result.
    state.PauseTiming();
    for (Transform* piece : pieces) Object::DestroyImmediate(piece->GetSceneObject());
    state.ResumeTiming();
  }
  state.counters["page_faults_per_cut"] = static_cast<double>(faults) / static_cast<double>(cuts);
  // A cut of 2 ms against a copy of 0.1 ms reports 20. The mesh is still alive here because Make
  // received its own shared pointer.
  state.counters["ratio_to_plain_copy"] = (seconds / static_cast<double>(cuts)) / PlainCopySeconds(*mesh);
}

void ExternalCut(benchmark::State& state) { Cut<farm::MeshCutterExternal>(state); }
void InternalCut(benchmark::State& state) { Cut<farm::MeshCutterInternal>(state); }

// Goal: the External 10,000-triangle cut within 2 ms, an eighth of a 60 fps frame.
BENCHMARK(ExternalCut)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(InternalCut)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
