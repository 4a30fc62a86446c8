#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCall.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// What the tweens authored in scene data share: timing, ease, loops, id, completion calls and
// the controls scene events call. The tween is made when the component starts (paused unless
// `autoPlay`) and made again when asked to play after it was killed.
class AuthoredTween : public Component {
  ENGINE_TYPE(AuthoredTween, Component)

 public:
  float duration = 1.0f;  // seconds (units per second for a speed-based path)
  float delay = 0.0f;
  Ease easeType = Ease::Unset;  // the library's default ease
  AnimationCurve easeCurve;     // when it has keys it replaces easeType
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TweenUpdate updateType = TweenUpdate::Scaled;
  bool autoPlay = true;
  bool autoKill = false;
  std::string id;
  std::vector<TweenCall> onCompleteCalls;

  Event<> onStart;
  Event<> onComplete;

  void Start() override;
  void OnDestroy() override;

  // The current tween; inactive before Start and once killed.
  Tween GetTween() const { return tween_; }
  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  void PlayBackwards();
  void Restart();
  void Rewind();
  void Complete();
  void Kill();

  static void Reflect(Fields<AuthoredTween>& f);

 protected:
  // The kind's own tween with its own settings; an inactive tween when there is nothing to animate.
  virtual Tween CreateTween() = 0;

 private:
  Tween MakeTween(bool playing);
  Tween EnsureTween();

  Tween tween_;
};

}  // namespace engine
