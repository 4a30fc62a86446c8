#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCall.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A path tween authored in scene data: the object moves from where it stands through the
// waypoints. It makes its tween when it starts (paused unless `autoPlay`) and makes it again
// when asked to play after the tween was killed. Game code also reads the fields to build
// tweens of its own along the same path.
class PathAnimation : public Component {
  ENGINE_TYPE(PathAnimation, Component)

 public:
  std::vector<Vector3> waypoints;
  float duration = 1.0f;  // seconds, or units per second with isSpeedBased
  float delay = 0.0f;
  PathType pathType = PathType::Linear;
  PathMode pathMode = PathMode::Full3D;
  int pathResolution = 10;
  bool isClosedPath = false;
  bool isLocal = false;
  bool isSpeedBased = false;
  Ease easeType = Ease::Unset;  // the library's default ease
  AnimationCurve easeCurve;     // when it has keys it replaces easeType
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TweenUpdate updateType = TweenUpdate::Scaled;
  float lookAhead = 0.0f;  // > 0 turns the object along the path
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

  static void Reflect(Fields<PathAnimation>& f);

 private:
  Tween MakeTween(bool playing);
  Tween EnsureTween();

  Tween tween_;
};

}  // namespace engine
