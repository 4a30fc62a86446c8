/*
 * Activates the one object that matches a good and hides the others, then loops its frames;
 * Initialize must come before Play, which does nothing without an animator.
 */
#include "game/foundation/shell/FarmLoaderAnimation.h"

namespace farm {

void FarmLoaderAnimation::Initialize(GoodTypes goodType) {
  const size_t active = static_cast<size_t>(goodType);
  // Cleared first, so a good without an object keeps no earlier animator.
  animator = nullptr;
  for (size_t i = 0; i < animators.size(); ++i) {
    engine::SceneObject* object = animators[i].Get();
    if (!object) continue;
    object->SetActive(i == active);
    if (i == active) animator = object->GetComponent<SvgFrameAnimatorController>();
  }
}

void FarmLoaderAnimation::Play() {
  SvgFrameAnimatorController* controller = animator.Get();
  if (!controller) return;
  controller->Play(0, controller->GetFramesLength(), -1, engine::LoopType::Incremental);
}

}  // namespace farm
