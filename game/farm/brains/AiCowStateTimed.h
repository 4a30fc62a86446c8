#pragma once
#include <string>

#include "game/farm/brains/AiCowState.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// A cow state that ends by itself after a fixed time; the timer is cancelled after the completion
// is raised, so a cancelled run never fires later.
class AiCowStateTimed : public AiCowState {
 public:
  AiCowStateTimed(CowAnimationStates clip, std::string sound, float seconds)
      : AiCowState(clip, std::move(sound)), duration(seconds) {}

  float duration;
  Helper::InvokeHandle activeInvoke;

  void Start() override {
    AiCowState::Start();
    activeInvoke = Helper::Invoke(brainObject.Get(), [this] { Complete(false); }, duration);
  }
  void Complete(bool wasCanceled) override {
    AiCowState::Complete(wasCanceled);
    Helper::CancelInvoke(activeInvoke);
    activeInvoke = {};
  }
};

}  // namespace farm
