#include "engine/tween/TweenAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::Reflect(Fields<TweenAnimation>& f) {
  f.Add("animationType", &TweenAnimation::animationType)
      .Add("targetObject", &TweenAnimation::targetObject)
      .Add("endValueV3", &TweenAnimation::endValueV3)
      .Add("endValueFloat", &TweenAnimation::endValueFloat)
      .Add("endValueColor", &TweenAnimation::endValueColor)
      .Add("rotateMode", &TweenAnimation::rotateMode)
      .Add("duration", &TweenAnimation::duration)
      .Add("delay", &TweenAnimation::delay)
      .Add("easeType", &TweenAnimation::easeType)
      .Add("easeCurve", &TweenAnimation::easeCurve)
      .Add("loops", &TweenAnimation::loops)
      .Add("loopType", &TweenAnimation::loopType)
      .Add("updateType", &TweenAnimation::updateType)
      .Add("isRelative", &TweenAnimation::isRelative)
      .Add("autoPlay", &TweenAnimation::autoPlay)
      .Add("autoKill", &TweenAnimation::autoKill)
      .Add("id", &TweenAnimation::id)
      .Add("vibrato", &TweenAnimation::vibrato)
      .Add("elasticity", &TweenAnimation::elasticity)
      .Add("randomness", &TweenAnimation::randomness)
      .Add("fadeOut", &TweenAnimation::fadeOut)
      .Add("onCompleteCalls", &TweenAnimation::onCompleteCalls)
      .Method("Play", &TweenAnimation::Play)
      .Method("Pause", &TweenAnimation::Pause)
      .Method("PlayForward", &TweenAnimation::PlayForward)
      .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
      .Method("Restart", &TweenAnimation::Restart)
      .Method("Rewind", &TweenAnimation::Rewind)
      .Method("Complete", &TweenAnimation::Complete)
      .Method("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::Start() { tween_ = MakeTween(autoPlay); }

void TweenAnimation::OnDestroy() { tween_.Kill(); }

Component* TweenAnimation::ColorTarget(SceneObject* object) const {
  for (Component* component : object->GetComponents<Component>()) {
    if (TweenColorTargets::Find(component->GetTypeInfo())) return component;
  }
  return nullptr;
}

Tween TweenAnimation::MakeBaseTween() {
  SceneObject* object = targetObject ? targetObject.Get() : GetSceneObject();
  Transform* t = object->GetTransform();
  const float d = duration;
  switch (animationType) {
    case TweenAnimationType::None: return {};
    case TweenAnimationType::Move: return Tweens::Move(t, endValueV3, d);
    case TweenAnimationType::LocalMove: return Tweens::LocalMove(t, endValueV3, d);
    case TweenAnimationType::Rotate: return Tweens::Rotate(t, endValueV3, d, rotateMode);
    case TweenAnimationType::LocalRotate: return Tweens::LocalRotate(t, endValueV3, d, rotateMode);
    case TweenAnimationType::Scale: return Tweens::Scale(t, endValueV3, d);
    case TweenAnimationType::UniformScale: return Tweens::Scale(t, endValueFloat, d);
    case TweenAnimationType::PunchPosition: return Tweens::PunchPosition(t, endValueV3, d, vibrato, elasticity);
    case TweenAnimationType::PunchRotation: return Tweens::PunchRotation(t, endValueV3, d, vibrato, elasticity);
    case TweenAnimationType::PunchScale: return Tweens::PunchScale(t, endValueV3, d, vibrato, elasticity);
    case TweenAnimationType::ShakePosition:
      return Tweens::ShakePosition(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeRotation:
      return Tweens::ShakeRotation(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeScale: return Tweens::ShakeScale(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::Color:
    case TweenAnimationType::Fade: {
      Component* target = ColorTarget(object);
      if (!target) {
        Log::Error("TweenAnimation on '" + Name() + "': no component with a colour to tween");
        return {};
      }
      return animationType == TweenAnimationType::Color ? Tweens::ToColor(target, endValueColor, d)
                                                        : Tweens::Fade(target, endValueFloat, d);
    }
  }
  return {};
}

Tween TweenAnimation::MakeTween(bool playing) {
  Tween t = MakeBaseTween();
  if (!t) return t;
  t.SetDelay(delay)
      .SetEase(easeType)
      .SetEase(easeCurve)
      .SetLoops(loops, loopType)
      .SetUpdate(updateType)
      .SetRelative(isRelative)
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

Tween TweenAnimation::EnsureTween() {
  if (!tween_.IsActive()) tween_ = MakeTween(false);
  return tween_;
}

void TweenAnimation::Play() { EnsureTween().Play(); }
void TweenAnimation::Pause() { tween_.Pause(); }
void TweenAnimation::PlayForward() { EnsureTween().PlayForward(); }
void TweenAnimation::PlayBackwards() { EnsureTween().PlayBackwards(); }
void TweenAnimation::Restart() { EnsureTween().Restart(); }
void TweenAnimation::Rewind() { tween_.Rewind(); }
void TweenAnimation::Complete() { tween_.Complete(); }
void TweenAnimation::Kill() { tween_.Kill(); }

int TweenAnimation::RestartById(std::string_view id) { return Tweens::Restart(id); }
int TweenAnimation::PauseById(std::string_view id) { return Tweens::Pause(id); }
int TweenAnimation::PlayById(std::string_view id) { return Tweens::Play(id); }

}  // namespace engine
