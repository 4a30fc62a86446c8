#pragma once
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A tap starts a timer whose fraction is reported every frame; once it is full, a second tap
// (or, without doesNeedFinalTap, the timer itself) completes.
class TapWaitAndTapInput : public BaseInput {
  ENGINE_TYPE(TapWaitAndTapInput, BaseInput)

 public:
  static void Reflect(engine::Fields<TapWaitAndTapInput>& f) {
    f.Add("waitingTime", &TapWaitAndTapInput::waitingTime)
        .Add("doesNeedFinalTap", &TapWaitAndTapInput::doesNeedFinalTap)
        .Add("raycastReceiver", &TapWaitAndTapInput::raycastReceiver);
  }

  float waitingTime = 1.0f;
  bool doesNeedFinalTap = true;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  float timerStartTime = 0.0f;
  bool isWaitingForTimer = false;

  void Awake() override;
  void Update() override;
  void ResetTimer();
  void OnTap(QZCommon::QZRaycastHit hit);

 private:
  float Fraction() const;
};

}  // namespace farm
