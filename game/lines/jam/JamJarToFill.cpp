/*
 * Turns a progress value into a frame of the jar's filling.
 */
#include "game/lines/jam/JamJarToFill.h"

#include "engine/math/Mathf.h"

namespace farm {

void JamJarToFill::UpdateJamAnimation(float progress) {
  SvgFrameAnimatorController* animator = jamAnimator.Get();
  if (!animator) return;
  const int last = animator->GetFramesLength() - 1;
  if (last < 0) return;
  // With 5 frames last is 4, so progress 0.6 gives 2.4 and shows frame 2.
  const int frame = engine::Mathf::RoundToInt(static_cast<float>(last) * progress);
  animator->SetFrame(engine::Mathf::Clamp(frame, 0, last));
}

}  // namespace farm
