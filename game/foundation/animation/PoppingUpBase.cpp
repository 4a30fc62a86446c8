/*
 * Starts the subclass's motion at once or after the delay.
 */
#include "game/foundation/animation/PoppingUpBase.h"

#include "engine/core/Ref.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void PoppingUpBase::Popup() {
  // Without a delay the motion begins inside this call, with no timer involved.
  if (delayedStart <= 0.0f) {
    StartPoppingUp();
    return;
  }
  engine::Ref<PoppingUpBase> self(this);
  Helper::Invoke(this, [self] {
    if (self) self->StartPoppingUp();
  }, delayedStart);
}

}  // namespace farm
