/*
 * Times a soft round brush stamped onto a large texture, with blending, with replacing and in
 * restore mode, beside a memcpy of as many bytes. Each loop moves to another place after every
 * stamp, so that it does not keep touching the same memory. Both kinds report items and bytes per
 * second, which makes their rates directly comparable.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "toolkit/painting/TextureDrawer.h"

using namespace engine;
using namespace QZCommon;

// Brush stamps on a 2048 x 2048 painting, against a plain memcpy of the same bytes: how far the
// per-pixel rules are from the cost of merely touching the stamp's bytes.
namespace {

constexpr int kPainting = 2048;

std::shared_ptr<Texture2D> Painting() {
  auto texture = std::make_shared<Texture2D>(kPainting, kPainting);
  std::vector<Color32> colors(static_cast<size_t>(kPainting) * kPainting);
  for (size_t i = 0; i < colors.size(); ++i) {
    // The casts keep the low eight bits. Since 7 and 256 share no factor, the alpha channel runs
    // through all 256 values.
    colors[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 90, static_cast<uint8_t>(i * 7));
  }
  texture->SetPixels32(colors);
  return texture;
}

// A round brush with a soft edge, so that every branch of the rules is taken.
std::shared_ptr<Texture2D> Brush(int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  std::vector<Color32> colors;
  const float centre = (size - 1) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The distance is scaled to reach 1 at the brush's radius. Halfway out, alpha is 1 - 0.25 =
      // 0.75, stored as 191, and the corners lie beyond 1 and get 0.
      const float distance = std::hypot(x - centre, y - centre) / (size / 2.0f);
      const float alpha = distance >= 1.0f ? 0.0f : 1.0f - distance * distance;
      colors.emplace_back(200, 40, 10, static_cast<uint8_t>(alpha * 255.0f));
    }
  }
  texture->SetPixels32(colors);
  return texture;
}

void BM_BrushStamp(benchmark::State& state, DrawingType mode, bool alphaBlend) {
  HeadlessHost host;
  const int size = static_cast<int>(state.range(0));
  SceneObject* object = SceneObject::Create("Canvas");
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
  object->AddComponent<MeshCollider>();
  auto* drawer = object->AddComponent<TextureDrawer>();
  drawer->Initialize(Painting(), Brush(size), mode, std::nullopt, true, alphaBlend);
  float x = 100.0f, y = 100.0f;
  for (auto _ : state) {
    drawer->DrawOnTexelPoint({x, y});
    x += 37.0f;
    // A row holds 50 stamps, x = 100 to 1913, before x returns to 100 and y moves on by 29. Once y
    // has passed 1948 it starts again at 100.
    if (x > kPainting - 100) x = 100.0f, y = y > kPainting - 100 ? 100.0f : y + 29.0f;
  }
  benchmark::DoNotOptimize(drawer->TexturePixels().data());
  state.SetItemsProcessed(state.iterations());
  // Counts four bytes for each texel of the brush's square, its transparent corners included.
  state.SetBytesProcessed(state.iterations() * int64_t{size} * size * 4);
}

// The same bytes per stamp, copied with one memcpy out of and into 2048 x 2048 images.
void BM_MemcpyOfStampBytes(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(0)) * 4;
  std::vector<uint8_t> from(static_cast<size_t>(kPainting) * kPainting * 4, 7);
  std::vector<uint8_t> to(from.size());
  size_t offset = 0;
  for (auto _ : state) {
    std::memcpy(to.data() + offset, from.data() + offset, bytes);
    benchmark::ClobberMemory();
    // The step is 151,616 bytes, more than the largest stamp of 65,536, so neighbouring copies do
    // not overlap. The check below wraps to 0 before a copy could run past the end.
    offset += 37 * 4 * 1024 + 64;
    if (offset + bytes > from.size()) offset = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

}  // namespace

BENCHMARK_CAPTURE(BM_BrushStamp, DrawOverBlend, DrawingType::DrawOver, true)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK_CAPTURE(BM_BrushStamp, DrawOverReplace, DrawingType::DrawOver, false)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK_CAPTURE(BM_BrushStamp, Restore, DrawingType::Restore, true)->Arg(64);
BENCHMARK(BM_MemcpyOfStampBytes)->Arg(32)->Arg(64)->Arg(128);

BENCHMARK_MAIN();
