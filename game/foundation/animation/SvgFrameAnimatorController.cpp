/*
 * Drives a float from a start frame to an end frame with a linear tween and shows its whole part
 * as the frame. Play always passes through StopAt, so an earlier run is gone before a new one
 * begins. SetFrame is the single place where the frame changes and is announced.
 */
#include "game/foundation/animation/SvgFrameAnimatorController.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace farm {

void SvgFrameAnimatorController::Start() {
  if (engine::VectorFrameAnimator* animator = frameAnimator.Get()) {
    currentFrameIndex = static_cast<int>(animator->FrameIndex());
  }
}

// The tween's callbacks hold a plain pointer to this component, so the tween must not outlive it.
void SvgFrameAnimatorController::OnDestroy() { animationTweener.Kill(); }

void SvgFrameAnimatorController::SetFrame(int frameIndex) {
  if (engine::VectorFrameAnimator* animator = frameAnimator.Get()) {
    animator->SetFrameIndex(static_cast<float>(frameIndex));
  }
  // Listeners get the new index as the argument, while CurrentFrameIndex still returns the
  // previous one.
  OnFrameIndexChanged.Raise(frameIndex);
  currentFrameIndex = frameIndex;
}

// Passing Yoyo keeps the tween's end exactly on the last index, without the extra part a restart
// run gets.
void SvgFrameAnimatorController::Play() { Play(0, GetFramesLength() - 1, std::nullopt, engine::LoopType::Yoyo); }

void SvgFrameAnimatorController::Play(int fromFrameIndex, int toFrameIndex, std::optional<int> loops,
                                      engine::LoopType loopType) {
  StopAt(fromFrameIndex);
  // The first tween value then shows the start frame again and says so.
  currentFrameIndex = -1;
  // On a restart loop the last frame needs a whole frame's time before the value wraps.
  const float end = static_cast<float>(toFrameIndex) + (loopType == engine::LoopType::Restart ? 0.99f : 0.0f);
  // Frames 0 to 4 at 12.5 a second take 4 / 12.5 = 0.32 seconds; a restart run covers 0 to 4.99 in
  // that time.
  const float duration = animationFps > 0 ? std::abs(toFrameIndex - fromFrameIndex) / animationFps : 0.0f;
  tweenValue = static_cast<float>(fromFrameIndex);
  animationTweener =
      engine::Tweens::To([this] { return tweenValue; }, [this](float v) { OnTweenValue(v); }, end, duration)
          .SetTarget(this)
          .SetEase(engine::Ease::Linear)
          .OnUpdate([this] { OnTweenUpdate(); })
          .OnStepComplete([this] { OnFrameAnimationStepComplete.Raise(this); })
          .OnComplete([this] { OnTweenComplete(); });
  // The loop type reaches the tween only together with a loop count.
  if (loops) animationTweener.SetLoops(*loops, loopType);
}

void SvgFrameAnimatorController::OnTweenValue(float value) {
  tweenValue = value;
  // The fraction is cut off, so 2.0 to 2.99 all show frame 2, and the check below announces it
  // once.
  const int frame = static_cast<int>(value);
  if (frame != currentFrameIndex) SetFrame(frame);
}

void SvgFrameAnimatorController::OnTweenUpdate() {
  elapsedPercentage = animationTweener.ElapsedPercentage(true);
  OnElapsedPercentageChanged.Raise(this);
}

void SvgFrameAnimatorController::OnTweenComplete() {
  // Killed before the event, so a listener that calls Play again does not have its new run ended
  // here.
  if (animationTweener.IsActive()) animationTweener.Kill();
  OnFrameAnimationComplete.Raise(this);
  elapsedPercentage = 1.0f;
}

void SvgFrameAnimatorController::StopAt(int frameIndex) {
  animationTweener.Kill();
  // With the handle emptied, both IsPlaying and IsPaused answer false.
  animationTweener = {};
  SetFrame(frameIndex);
}

void SvgFrameAnimatorController::Pause() { animationTweener.Pause(); }

void SvgFrameAnimatorController::Resume() { animationTweener.Play(); }

bool SvgFrameAnimatorController::IsPlaying() const {
  return animationTweener.IsActive() && animationTweener.IsPlaying();
}

bool SvgFrameAnimatorController::IsPaused() const {
  // A run that has ended is inactive and so does not count as paused.
  return animationTweener.IsActive() && !animationTweener.IsPlaying();
}

int SvgFrameAnimatorController::GetFramesLength() const {
  const engine::VectorFrameAnimator* animator = frameAnimator.Get();
  return animator ? animator->FrameCount() : 0;
}

// Counts every frame's full time: 5 frames at 12.5 give 0.4 seconds, whereas Play times the 4
// steps between them.
float SvgFrameAnimatorController::GetDuration() const {
  return animationFps > 0 ? static_cast<float>(GetFramesLength()) / animationFps : 0.0f;
}

}  // namespace farm
