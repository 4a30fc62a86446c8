#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"

namespace farm {

// A two-digit counter: the tens and the units each on a frame animator whose frame n shows n.
// It shows 0 to 99; the value it holds is never clamped, only what it draws.
class DigitalDisplay : public engine::Component {
  ENGINE_TYPE(DigitalDisplay, engine::Component)

 public:
  static void Reflect(engine::Fields<DigitalDisplay>& f) {
    f.Add("firstDigit", &DigitalDisplay::firstDigit)
        .Add("secondDigit", &DigitalDisplay::secondDigit)
        .Add("value", &DigitalDisplay::value);
  }

  engine::Ref<SvgFrameAnimatorController> firstDigit;
  engine::Ref<SvgFrameAnimatorController> secondDigit;
  int value = 0;

  // Counts to `newValue` over `time` seconds with `ease`, or shows it at once when time <= 0.
  void SetValue(int newValue, float time = 0.0f, engine::Ease ease = engine::Ease::Unset);
  int Value() const { return value; }
  bool IsCounting() const { return tween.IsActive(); }
  // Draws the value again; authored data edits call this too.
  void ShowValue();

  void Start() override;
  void OnDestroy() override;

 private:
  float currentValue = 0.0f;
  engine::Tween tween;
};

}  // namespace farm
