/*
 * Holds the settings and the state of a looping shake hint, and the hooks a derived hint can
 * replace. Play starts the loop and keeps its handle, each round calls PlayHintAnimation, and that
 * leaves its tween in animationTween for EndHintTweens to finish.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace farm {

// A hint that shakes one of its objects now and then while it loops, to invite a tap.
class HoneyShake : public engine::Component {
  ENGINE_TYPE(HoneyShake, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyShake>& f) {
    f.Add("autoStart", &HoneyShake::autoStart)
        .Add("waitTime", &HoneyShake::waitTime)
        .Add("delayTime", &HoneyShake::delayTime)
        .Add("_shakeDuration", &HoneyShake::_shakeDuration)
        .Add("_shakeVibrato", &HoneyShake::_shakeVibrato)
        .Add("shakePower", &HoneyShake::shakePower)
        .Add("objectsToShake", &HoneyShake::objectsToShake)
        .Method("Play", &HoneyShake::PlayMessage)
        .Method("Stop", &HoneyShake::StopMessage);
  }

  bool autoStart = false;
  // With the defaults a round lasts 1.0 + 0.5 = 1.5 seconds, so shakes start at about 1.0, 2.5 and
  // 4.0 seconds. delayTime is waited once, ahead of the first round.
  float waitTime = 1.0f;
  float delayTime = 0.0f;
  float _shakeDuration = 0.5f;
  int _shakeVibrato = 5;
  engine::Vector3 shakePower{0, 0, 1};
  std::vector<engine::Ref<engine::Transform>> objectsToShake;
  engine::Tween animationTween;
  // Empty while no loop runs; Stop clears it, and IsLooping relies on that.
  engine::RoutineHandle loopIEnumerator;

  void Start() override;
  virtual void Play();
  virtual engine::Routine LoopPlay();
  virtual void Stop();
  virtual void PlayHintAnimation();
  void TryToKillTween(const engine::Tween& tween);
  bool IsLooping() const { return static_cast<bool>(loopIEnumerator); }

 protected:
  // What each pause of the loop ends first.
  virtual void EndHintTweens() { TryToKillTween(animationTween); }
  // Null when the list is empty or the picked entry is unset, so callers must check.
  engine::Transform* RandomObject() const;
  engine::Tween ShakeRotation(engine::Transform* target) const;

 private:
  // Registered in place of Play itself; the virtual call inside still reaches a derived class's
  // version.
  void PlayMessage() { Play(); }
  void StopMessage() { Stop(); }
};

}  // namespace farm
