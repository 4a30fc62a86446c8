/*
 * Tips the bar through three tweens while the belt scrolls and its sound plays. Tip starts each
 * tween and then waits out the same duration, so the legs follow one another. The belt is released
 * and the sound stopped only after the last leg.
 */
#include "game/lines/honey/HoneyTransferTriggerBar.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void HoneyTransferTriggerBar::SetZRotation(float value) {
  zRotation = value;
  if (engine::Transform* bar = triggerBar.Get()) bar->SetLocalEulerAngles({0, 0, zRotation});
}

void HoneyTransferTriggerBar::Play() {
  // A second call during a tip is ignored, which keeps PlayUV and StopUV paired.
  if (isPlaying) return;
  isPlaying = true;
  StartRoutine(Tip());
}

void HoneyTransferTriggerBar::TweenTo(float angle, float duration, bool settle) {
  // The tween callbacks hold a Ref and test it, since the bar may be gone when they run.
  engine::Ref<HoneyTransferTriggerBar> self(this);
  engine::Tween tween = engine::Tweens::To([self] { return self ? self->zRotation : 0.0f; },
                                           [self](float value) {
                                             if (self) self->SetZRotation(value);
                                           },
                                           angle, duration)
                            .SetTarget(this);
  if (settle) {
    tween.OnComplete([self] {
      if (self) self->SetZRotation(0.0f);
    });
  }
}

// The legs take 1/5, 3/5 and 1/5 of stayTime: with 2.5 s and 20 degrees, 0.5 s to 20, 1.5 s to
// -20, 0.5 s to 0.
engine::Routine HoneyTransferTriggerBar::Tip() {
  if (HoneyTransfer* belt = honeyTransfer.Get()) belt->PlayUV();
  const int sound = MinigameSoundPlayer::Play("ConveyorBelt");
  TweenTo(triggerAngle, stayTime / 5.0f, false);
  co_await engine::Seconds(stayTime / 5.0f);
  TweenTo(-triggerAngle, stayTime * 3.0f / 5.0f, false);
  co_await engine::Seconds(stayTime * 3.0f / 5.0f);
  TweenTo(0.0f, stayTime / 5.0f, true);
  co_await engine::Seconds(stayTime / 5.0f);
  isPlaying = false;
  if (HoneyTransfer* belt = honeyTransfer.Get()) belt->StopUV();
  MinigameSoundPlayer::Stop(sound, -1.0f);
}

}  // namespace farm
