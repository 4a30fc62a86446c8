/*
 * Plays clips by their index in animationNames, ignoring an index out of range. OnEnable waits for
 * Start, which fills in svgAnimator if unset.
 */
#include "game/farm/critters/BeeAnimator.h"

namespace farm {

void BeeAnimator::Start() {
  started = true;
  if (!svgAnimator) svgAnimator = GetComponent<SvgAnimator>();
  Play(0);
}

void BeeAnimator::OnEnable() {
  if (started) Play(0);
}

void BeeAnimator::Play(int index) {
  SvgAnimator* animator = svgAnimator.Get();
  if (!animator || index < 0 || index >= static_cast<int>(animationNames.size())) return;
  animator->Play(animationNames[index]);
}

}  // namespace farm
