/*
 * Turns an authored animation type into one call on Tweens. The base class calls CreateTween,
 * which gets the tween from MakeBaseTween and then sets whether it is relative. Colour and fade
 * types first search the object for a component with a registered colour. The functions that take
 * an id pass straight to Tweens and use no instance.
 */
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
      .Add("isRelative", &TweenAnimation::isRelative)
      .Add("vibrato", &TweenAnimation::vibrato)
      .Add("elasticity", &TweenAnimation::elasticity)
      .Add("randomness", &TweenAnimation::randomness)
      .Add("fadeOut", &TweenAnimation::fadeOut);
}

Component* TweenAnimation::ColorTarget(SceneObject* object) const {
  // The first registered type in component order wins, so with two such components on an object
  // the later one is left alone.
  for (Component* component : object->GetComponents<Component>()) {
    if (TweenColorTargets::Find(component->GetTypeInfo())) return component;
  }
  return nullptr;
}

Tween TweenAnimation::MakeBaseTween() {
  // Chosen again on each build, so a target or end value changed after a Kill is picked up when
  // the base class next makes the tween.
  SceneObject* object = targetObject ? targetObject.Get() : GetSceneObject();
  Transform* t = object->GetTransform();
  const float d = duration;
  switch (animationType) {
    // The empty handle makes MakeTween return early, before any id or callback is set.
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
    // Shakes take the duration before the strength, the reverse of the punches above.
    case TweenAnimationType::ShakePosition:
      return Tweens::ShakePosition(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeRotation:
      return Tweens::ShakeRotation(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeScale: return Tweens::ShakeScale(t, d, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::Color:
    case TweenAnimationType::Fade: {
      Component* target = ColorTarget(object);
      if (!target) {
        // The tween stays inactive after this, so each later Play or Restart on the component
        // searches again and logs again.
        Log::Error("TweenAnimation on '" + Name() + "': no component with a colour to tween");
        return {};
      }
      return animationType == TweenAnimationType::Color ? Tweens::ToColor(target, endValueColor, d)
                                                        : Tweens::Fade(target, endValueFloat, d);
    }
  }
  // Types are authored as integers, so a number that matches no case can get here; it makes no
  // tween.
  return {};
}

Tween TweenAnimation::CreateTween() {
  Tween t = MakeBaseTween();
  // Applies to every type that made a tween, punches and shakes included.
  if (t) t.SetRelative(isRelative);
  return t;
}

// These reach tweens by id and do not go through EnsureTween, so a killed tween is not rebuilt
// here as it is by the member Restart and Play.
int TweenAnimation::RestartById(std::string_view id) { return Tweens::Restart(id); }
int TweenAnimation::PauseById(std::string_view id) { return Tweens::Pause(id); }
int TweenAnimation::PlayById(std::string_view id) { return Tweens::Play(id); }

}  // namespace engine
