#pragma once
#include <optional>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace farm {

// Runs ranges of a frame animator's frames with a linear tween and reports each frame shown,
// the progress, every loop's end and the completion.
class SvgFrameAnimatorController : public engine::Component {
  ENGINE_TYPE(SvgFrameAnimatorController, engine::Component)

 public:
  static void Reflect(engine::Fields<SvgFrameAnimatorController>& f) {
    f.Add("frameAnimator", &SvgFrameAnimatorController::frameAnimator)
        .Add("animationFps", &SvgFrameAnimatorController::animationFps)
        .Method("Play", static_cast<void (SvgFrameAnimatorController::*)()>(&SvgFrameAnimatorController::Play))
        .Method("Stop", &SvgFrameAnimatorController::Stop)
        .Method("Pause", &SvgFrameAnimatorController::Pause)
        .Method("Resume", &SvgFrameAnimatorController::Resume);
  }

  engine::Ref<engine::VectorFrameAnimator> frameAnimator;
  float animationFps = 12.5f;

  engine::Event<SvgFrameAnimatorController*> OnFrameAnimationComplete;
  engine::Event<SvgFrameAnimatorController*> OnFrameAnimationStepComplete;
  engine::Event<SvgFrameAnimatorController*> OnElapsedPercentageChanged;
  engine::Event<int> OnFrameIndexChanged;

  void SetFrame(int frameIndex);
  // Every frame once, back and forth over a single pass.
  void Play();
  // Without `loops` the tween runs once; -1 loops forever.
  void Play(int fromFrameIndex, int toFrameIndex, std::optional<int> loops = std::nullopt,
            engine::LoopType loopType = engine::LoopType::Restart);
  // Ends the run without completing it.
  void StopAt(int frameIndex);
  void Stop() { StopAt(0); }
  void Pause();
  void Resume();
  bool IsPlaying() const;
  bool IsPaused() const;

  int GetFramesLength() const;
  int TotalFrames() const { return GetFramesLength(); }
  float GetDuration() const;
  int CurrentFrameIndex() const { return currentFrameIndex; }
  float ElapsedPercetage() const { return elapsedPercentage; }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnTweenValue(float value);
  void OnTweenUpdate();
  void OnTweenComplete();

  engine::Tween animationTweener;
  float tweenValue = 0.0f;
  int currentFrameIndex = 0;
  float elapsedPercentage = 0.0f;
};

}  // namespace farm
