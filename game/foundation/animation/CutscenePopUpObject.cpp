/*
 * Prepares the cutscenes on Awake, and on PopUp starts each one beside a tween of the same length.
 * The tween acts as the cutscene's timer, and its end takes one off a shared count that decides
 * completion.
 */
#include "game/foundation/animation/CutscenePopUpObject.h"

#include "engine/tween/Tweens.h"

namespace farm {

void CutscenePopUpObject::Awake() {
  PopableObject::Awake();
  for (auto& cutscene : cutscenes) {
    if (cutscene) cutscene->Prepare();
  }
}

void CutscenePopUpObject::PopUp(float popTime) {
  PopableObject::PopUp(popTime);
  engine::Ref<CutscenePopUpObject> self(this);
  for (auto& cutscene : cutscenes) {
    if (!cutscene) continue;
    ++currentlyPoppingObjects;
    cutscene->Play();
    engine::Tweens::To([self] { return self ? self->elapsedAnimationPercentage : 0.0f; },
                       [self](float value) {
                         if (self) self->elapsedAnimationPercentage = value;
                       },
                       1.0f, static_cast<float>(cutscene->Duration()))
        .SetTarget(this)
        .OnComplete([self] {
          if (self) self->OnPopUpComplete();
        });
  }
}

void CutscenePopUpObject::OnPopUpComplete() {
  --currentlyPoppingObjects;
  // Cutscenes of 2 and 5 seconds leave a count of 1 after two seconds and 0 after five, and only
  // then is the event raised.
  if (currentlyPoppingObjects == 0) PopableObject::OnPopUpComplete();
}

}  // namespace farm
