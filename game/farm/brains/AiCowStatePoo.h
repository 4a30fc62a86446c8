#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiCowState.h"
#include "game/farm/brains/CowEffectManager.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// Sweats, drops dung halfway and is done after as long again.
class AiCowStatePoo : public AiCowState {
 public:
  static constexpr float kPhaseTime = 1.5f;
  AiCowStatePoo() : AiCowState(CowAnimationStates::Pooping) {}

  engine::Ref<CowEffectManager> cowEffectManager;
  Helper::InvokeHandle activeInvoke;
  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
