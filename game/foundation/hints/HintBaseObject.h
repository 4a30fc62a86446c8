#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/foundation/hints/HintMachine.h"
#include "game/foundation/shell/Helper.h"

namespace farm {


// One idle hint: from its first frame it runs a chain of timed showings, and plays its
// animation at each showing while its machine is visible.
class HintBaseObject : public engine::Component {
  ENGINE_TYPE(HintBaseObject, engine::Component)

 public:
  static void Reflect(engine::Fields<HintBaseObject>& f) {
    f.Add("hintMachine", &HintBaseObject::hintMachine)
        .Add("timeBetweenHints", &HintBaseObject::timeBetweenHints)
        .Add("randomExtraMaximumTimeBetweenHints", &HintBaseObject::randomExtraMaximumTimeBetweenHints)
        .Add("spedUpTimeBetweenHints", &HintBaseObject::spedUpTimeBetweenHints)
        .Add("delayFirstHint", &HintBaseObject::delayFirstHint);
  }

  static constexpr float kDelayAfterPopUp = 3.5f;

  engine::Ref<HintMachine> hintMachine;
  bool isSpedUp = false;
  Helper::InvokeHandle showHintMethod;
  float timeBetweenHints = 1.5f;
  float randomExtraMaximumTimeBetweenHints = 1.0f;
  float spedUpTimeBetweenHints = 1.0f;
  bool delayFirstHint = false;

  void Start() override;
  void OnDestroy() override;

  // Waits again from now, without playing.
  void ResetCooldown();
  void ToggleSpeedUp(bool speedUp) { isSpedUp = speedUp; }
  virtual void Cancel() {}
  // One draw of the next wait.
  float GetHintWaitTime() const;
  // Ends a tween at its end state when it still runs.
  static void TryToCancelTween(const engine::Tween& tween);
  static void TryToKillTween(const engine::Tween& tween) { TryToCancelTween(tween); }


 protected:
  HintBaseObject() = default;
  virtual void PlayHintAnimation() = 0;
  virtual void StopHintAnimation() = 0;

 private:
  void ShowHint();
};

}  // namespace farm
