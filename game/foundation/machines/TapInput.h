/*
 * Declares an input that completes after a set number of touches, with an optional minimum gap
 * between those that count.
 */
#pragma once
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// Counts fingers going down on its receiver; completes at noOfTapsToComplete and starts again.
class TapInput : public BaseInput {
  ENGINE_TYPE(TapInput, BaseInput)

 public:
  static void Reflect(engine::Fields<TapInput>& f) {
    f.Add("noOfTapsToComplete", &TapInput::noOfTapsToComplete)
        .Add("tapCooldown", &TapInput::tapCooldown)
        .Add("raycastReceiver", &TapInput::raycastReceiver);
  }

  int noOfTapsToComplete = 1;
  float tapCooldown = -1.0f;  // -1: none
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  int currentTapCount = 0;
  // Moved by counted touches alone, so tapping quickly during the cooldown does not prolong it.
  float lastTap = 0.0f;

  void Awake() override;
  // Leaves lastTap as it is, so a cooldown already running outlasts the reset.
  void Reset() override { currentTapCount = 0; }
  bool IsTapOnCooldown() const;
  void OnTouch(QZCommon::QZRaycastHit hit);
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
