#include "engine/tween/PathAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

void PathAnimation::Reflect(Fields<PathAnimation>& f) {
  f.Add("waypoints", &PathAnimation::waypoints)
      .Add("duration", &PathAnimation::duration)
      .Add("delay", &PathAnimation::delay)
      .Add("pathType", &PathAnimation::pathType)
      .Add("pathMode", &PathAnimation::pathMode)
      .Add("pathResolution", &PathAnimation::pathResolution)
      .Add("isClosedPath", &PathAnimation::isClosedPath)
      .Add("isLocal", &PathAnimation::isLocal)
      .Add("isSpeedBased", &PathAnimation::isSpeedBased)
      .Add("easeType", &PathAnimation::easeType)
      .Add("easeCurve", &PathAnimation::easeCurve)
      .Add("loops", &PathAnimation::loops)
      .Add("loopType", &PathAnimation::loopType)
      .Add("updateType", &PathAnimation::updateType)
      .Add("lookAhead", &PathAnimation::lookAhead)
      .Add("autoPlay", &PathAnimation::autoPlay)
      .Add("autoKill", &PathAnimation::autoKill)
      .Add("id", &PathAnimation::id)
      .Add("onCompleteCalls", &PathAnimation::onCompleteCalls)
      .Method("Play", &PathAnimation::Play)
      .Method("Pause", &PathAnimation::Pause)
      .Method("TogglePause", &PathAnimation::TogglePause)
      .Method("PlayForward", &PathAnimation::PlayForward)
      .Method("PlayBackwards", &PathAnimation::PlayBackwards)
      .Method("Restart", &PathAnimation::Restart)
      .Method("Rewind", &PathAnimation::Rewind)
      .Method("Complete", &PathAnimation::Complete)
      .Method("Kill", &PathAnimation::Kill);
}

void PathAnimation::Start() { tween_ = MakeTween(autoPlay); }

void PathAnimation::OnDestroy() { tween_.Kill(); }

Tween PathAnimation::MakeTween(bool playing) {
  Transform* transform = GetTransform();
  Tween t = isLocal ? Tweens::LocalPath(transform, waypoints, duration, pathType, pathMode, pathResolution)
                    : Tweens::Path(transform, waypoints, duration, pathType, pathMode, pathResolution);
  t.SetDelay(delay)
      .SetEase(easeType)
      .SetEase(easeCurve)
      .SetLoops(loops, loopType)
      .SetSpeedBased(isSpeedBased)
      .SetUpdate(updateType)
      .SetAutoKill(autoKill)
      .SetId(id)
      .SetClosed(isClosedPath)
      .SetLookAhead(lookAhead)
      .OnStart([this] { onStart.Raise(); })
      .OnComplete([this] {
        onComplete.Raise();
        for (const TweenCall& call : onCompleteCalls) call.Invoke();
      });
  if (!playing) t.Pause();
  return t;
}

Tween PathAnimation::EnsureTween() {
  if (!tween_.IsActive()) tween_ = MakeTween(false);
  return tween_;
}

void PathAnimation::Play() { EnsureTween().Play(); }
void PathAnimation::Pause() { tween_.Pause(); }
void PathAnimation::TogglePause() { EnsureTween().TogglePause(); }
void PathAnimation::PlayForward() { EnsureTween().PlayForward(); }
void PathAnimation::PlayBackwards() { EnsureTween().PlayBackwards(); }
void PathAnimation::Restart() { EnsureTween().Restart(); }
void PathAnimation::Rewind() { tween_.Rewind(); }
void PathAnimation::Complete() { tween_.Complete(); }
void PathAnimation::Kill() { tween_.Kill(); }

}  // namespace engine
