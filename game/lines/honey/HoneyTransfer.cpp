/*
 * Scrolls the belt's texture in one routine shared by all callers, counted by playCount.
 */
#include "game/lines/honey/HoneyTransfer.h"

#include "engine/loop/Clock.h"
#include "engine/render/Material.h"

namespace farm {

void HoneyTransfer::PlayUV() {
  ++playCount;
  if (!updateUVIEnumerator) updateUVIEnumerator = StartRoutine(UpdateUV());
}

void HoneyTransfer::StopUV() {
  // With two plays open, the first stop only lowers the count to 1; the second ends the routine.
  if (playCount > 1) {
    --playCount;
    return;
  }
  playCount = 0;
  if (updateUVIEnumerator) StopRoutine(updateUVIEnumerator);
  updateUVIEnumerator = {};
}

void HoneyTransfer::ForceStopUV() {
  // Zeroing the count first makes StopUV skip its early return.
  playCount = 0;
  StopUV();
}

engine::Routine HoneyTransfer::UpdateUV() {
  while (true) {
    co_await engine::EndOfFrame();
    engine::SkinnedMeshRenderer* renderer = transferSkinnedMeshRenderer.Get();
    auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) break;
    engine::Vector2 offset = material->GetTextureOffset(_jamTextureId);
    // Half a texture width per second, whatever the frame rate: a 0.02 s frame moves it by -0.01.
    offset.x += -0.5f * engine::Time::deltaTime();
    material->SetTextureOffset(_jamTextureId, offset);
  }
  updateUVIEnumerator = {};
}

}  // namespace farm
