/*
 * Builds a tween from fields set in scene data and forwards play controls to it. MakeTween asks
 * the subclass for a bare tween through CreateTween and lays the shared settings over it. Controls
 * that may set it moving go through EnsureTween, which builds a new one if the current one is
 * gone; Pause, Rewind, Complete and Kill use only the handle already held.
 */
#include "engine/tween/AuthoredTween.h"

namespace engine {

void AuthoredTween::Reflect(Fields<AuthoredTween>& f) {
  f.Add("duration", &AuthoredTween::duration)
      .Add("delay", &AuthoredTween::delay)
      .Add("easeType", &AuthoredTween::easeType)
      .Add("easeCurve", &AuthoredTween::easeCurve)
      .Add("loops", &AuthoredTween::loops)
      .Add("loopType", &AuthoredTween::loopType)
      .Add("updateType", &AuthoredTween::updateType)
      .Add("autoPlay", &AuthoredTween::autoPlay)
      .Add("autoKill", &AuthoredTween::autoKill)
      .Add("id", &AuthoredTween::id)
      .Add("onCompleteCalls", &AuthoredTween::onCompleteCalls)
      .Method("Play", &AuthoredTween::Play)
      .Method("Pause", &AuthoredTween::Pause)
      .Method("TogglePause", &AuthoredTween::TogglePause)
      .Method("PlayForward", &AuthoredTween::PlayForward)
      .Method("PlayBackwards", &AuthoredTween::PlayBackwards)
      .Method("Restart", &AuthoredTween::Restart)
      .Method("Rewind", &AuthoredTween::Rewind)
      .Method("Complete", &AuthoredTween::Complete)
      .Method("Kill", &AuthoredTween::Kill);
}

void AuthoredTween::Start() { tween_ = MakeTween(autoPlay); }

// The tween's callbacks capture this, so it must not outlive the component.
void AuthoredTween::OnDestroy() { tween_.Kill(); }

Tween AuthoredTween::MakeTween(bool playing) {
  Tween t = CreateTween();
  if (!t) return t;
  // The curve is set after easeType because it takes over when it has keys.
  t.SetDelay(delay)
      .SetEase(easeType)
      .SetEase(easeCurve)
      .SetLoops(loops, loopType)
      .SetUpdate(updateType)
      .SetAutoKill(autoKill)
      .SetId(id)
      .OnStart([this] { onStart.Raise(); })
      .OnComplete([this] {
        onComplete.Raise();
        for (const TweenCall& call : onCompleteCalls) call.Invoke();
      });
  if (!playing) t.Pause();
  return t;
}

Tween AuthoredTween::EnsureTween() {
  // Made paused so that the caller's own control decides what happens: TogglePause on a fresh
  // tween starts it.
  if (!tween_.IsActive()) tween_ = MakeTween(false);
  return tween_;
}

void AuthoredTween::Play() { EnsureTween().Play(); }
void AuthoredTween::Pause() { tween_.Pause(); }
void AuthoredTween::TogglePause() { EnsureTween().TogglePause(); }
void AuthoredTween::PlayForward() { EnsureTween().PlayForward(); }
void AuthoredTween::PlayBackwards() { EnsureTween().PlayBackwards(); }
void AuthoredTween::Restart() { EnsureTween().Restart(); }
void AuthoredTween::Rewind() { tween_.Rewind(); }
void AuthoredTween::Complete() { tween_.Complete(); }
void AuthoredTween::Kill() { tween_.Kill(); }

}  // namespace engine
