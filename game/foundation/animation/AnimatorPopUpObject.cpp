/*
 * Counts one pending finish for each live animator it raises; each finished message takes one off,
 * and the one that reaches zero reports completion.
 */
#include "game/foundation/animation/AnimatorPopUpObject.h"

namespace farm {

void AnimatorPopUpObject::PopUp(float popTime) {
  PopableObject::PopUp(popTime);
  for (auto& animator : animators) {
    if (!animator) continue;
    ++currentlyPoppingObjects;
    animator->SetBool("IsUp", true);
  }
}

void AnimatorPopUpObject::OnPopUpComplete() {
  --currentlyPoppingObjects;
  // With two animators the first message leaves 1 and stops here.
  if (currentlyPoppingObjects != 0) return;
  PopableObject::OnPopUpComplete();
  if (!disableAnimatorsOnComplete) return;
  for (auto& animator : animators) {
    if (animator) animator->SetEnabled(false);
  }
}

}  // namespace farm
