#include "engine/physics/ShapeField.h"

#include <atomic>

namespace engine {
namespace {

// Shapes change on the main thread only; the atomic just keeps a stray reader defined.
std::atomic<uint64_t> g_shapeEpoch{1};

}  // namespace

uint64_t ShapeEpoch() { return g_shapeEpoch.load(std::memory_order_relaxed); }

void NoteShapesChanged() {
  g_shapeEpoch.store(g_shapeEpoch.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace engine
