#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AuthoredTween.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// Replays the tweens authored on its own object, delays included, at each showing.
class HintTweenObject : public HintBaseObject {
  ENGINE_TYPE(HintTweenObject, HintBaseObject)

 public:
  std::vector<engine::Ref<engine::AuthoredTween>> tweens;

  void Awake() override;
  void Cancel() override { PauseTweens(); }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override { PauseTweens(); }

 private:
  void PauseTweens();
};

}  // namespace farm
