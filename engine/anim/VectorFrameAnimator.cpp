/*
 * Picks one frame from a list and hands it to the renderer on the same object. Setters, Reload and
 * the per-frame Refresh all end in Show, which skips the renderer when the chosen frame is the one
 * it last set.
 */
#include "engine/anim/VectorFrameAnimator.h"

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void VectorFrameAnimator::SetFrames(std::vector<std::shared_ptr<VectorAsset>> newFrames) {
  frames = std::move(newFrames);
  Show(false);
}

void VectorFrameAnimator::SetFrameIndex(float index) {
  frameIndex = index;
  Show(false);
}

int VectorFrameAnimator::CurrentFrame() const {
  if (frames.empty()) return -1;
  if (!std::isfinite(frameIndex)) return 0;
  const double count = static_cast<double>(frames.size());
  // The remainder keeps the sign of its left side, so a negative index needs one count added: with
  // 3 frames, -0.5 floors to -1, leaves -1 and becomes frame 2.
  double frame = std::fmod(std::floor(static_cast<double>(frameIndex)), count);
  if (frame < 0) frame += count;
  return static_cast<int>(frame);
}

const std::shared_ptr<VectorAsset>& VectorFrameAnimator::CurrentAsset() const {
  static const std::shared_ptr<VectorAsset> none;
  const int frame = CurrentFrame();
  return frame < 0 ? none : frames[frame];
}

void VectorFrameAnimator::Reload() { Show(true); }

void VectorFrameAnimator::Refresh() { Show(false); }

VectorRenderer* VectorFrameAnimator::Renderer() {
  VectorRenderer* renderer = GetComponent<VectorRenderer>();
  if (!renderer && !warnedNoRenderer_) {
    warnedNoRenderer_ = true;
    Log::Warning("'" + Name() + "' VectorFrameAnimator has no VectorRenderer to show its frames");
  }
  return renderer;
}

void VectorFrameAnimator::Show(bool force) {
  if (!IsActiveAndEnabled() || frames.empty()) return;
  const std::shared_ptr<VectorAsset>& frame = CurrentAsset();
  // An expired or unset weak pointer locks to null and would equal a null frame, so shownAny_
  // tells "nothing shown yet" from "null shown".
  if (!force && shownAny_ && frame == shown_.lock()) return;
  VectorRenderer* renderer = Renderer();
  if (!renderer) return;
  renderer->SetAsset(frame);
  shown_ = frame;
  shownAny_ = true;
}

void VectorFrameAnimator::OnEnable() {
  AnimationService::Get().Add(this);
  Reload();
}

void VectorFrameAnimator::OnDisable() {
  if (AnimationService* service = AnimationService::Find()) service->Remove(this);
}

}  // namespace engine
