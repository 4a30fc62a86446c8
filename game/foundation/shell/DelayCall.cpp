/*
 * Invokes finishHandler inside Play itself when delayTime is zero or negative, otherwise from a
 * routine after the wait.
 */
#include "game/foundation/shell/DelayCall.h"

namespace farm {

void DelayCall::Play() {
  if (delayTime <= 0) {
    finishHandler.Invoke();
    return;
  }
  StartRoutine(WaitAndFinish());
}

engine::Routine DelayCall::WaitAndFinish() {
  co_await engine::Seconds(delayTime);
  finishHandler.Invoke();
}

}  // namespace farm
