/*
 * Shows a number on two frame-animated digits, either at once or by counting to it. While
 * counting, a tween moves currentValue, and each step cuts it to the whole number in `value` and
 * redraws the digits.
 */
#include "game/foundation/economy/DigitalDisplay.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace farm {

void DigitalDisplay::Start() { ShowValue(); }

void DigitalDisplay::OnDestroy() { tween.Kill(); }

void DigitalDisplay::ShowValue() {
  SvgFrameAnimatorController* tens = firstDigit.Get();
  SvgFrameAnimatorController* units = secondDigit.Get();
  if (!tens || !units) return;
  // Two digits cannot show more than 99, nor a sign.
  const int shown = std::clamp(value, 0, 99);
  // Frame n has to show the digit n: 47 sets frames 4 and 7, while 130 shows as 99 and -5 as 00.
  tens->SetFrame(shown / 10);
  units->SetFrame(shown % 10);
}

void DigitalDisplay::SetValue(int newValue, float time, engine::Ease ease) {
  // An older count would keep writing to `value` alongside the new one. The new count starts from
  // the whole number reached: stopped at 7.8, it goes on from 7.
  tween.Kill();
  tween = {};
  if (time > 0) {
    currentValue = static_cast<float>(value);
    tween = engine::Tweens::To([this] { return currentValue; },
                               [this](float v) {
                                 currentValue = v;
                                 // The cast drops the fraction, so a rising count shows 4 until it
                                 // reaches 5.
                                 value = static_cast<int>(v);
                                 ShowValue();
                               },
                               static_cast<float>(newValue), time)
                .SetTarget(this)
                .SetEase(ease);
  } else {
    value = newValue;
  }
  ShowValue();
}

}  // namespace farm
