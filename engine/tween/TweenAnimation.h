#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AuthoredTween.h"

namespace engine {

// What an authored TweenAnimation animates. Authored as integers; the values are fixed.
enum class TweenAnimationType {
  None = 0,
  Move = 1,           // endValueV3, world position
  LocalMove = 2,      // endValueV3
  Rotate = 3,         // endValueV3 Euler angles, rotateMode
  LocalRotate = 4,    // endValueV3 Euler angles, rotateMode
  Scale = 5,          // endValueV3 local scale
  UniformScale = 6,   // endValueFloat
  PunchPosition = 7,  // endValueV3 punch, vibrato, elasticity
  PunchRotation = 8,
  PunchScale = 9,
  ShakePosition = 10,  // endValueV3 strength, vibrato, randomness, fadeOut
  ShakeRotation = 11,
  ShakeScale = 12,
  Color = 13,  // endValueColor on the first component with a registered colour
  Fade = 14,   // endValueFloat alpha, likewise
};

// A single tween authored in scene data, on its own object or on `targetObject`. Tweens with an
// id can be restarted or paused together by that id.
class TweenAnimation : public AuthoredTween {
  ENGINE_TYPE(TweenAnimation, AuthoredTween)

 public:
  TweenAnimationType animationType = TweenAnimationType::None;
  Ref<SceneObject> targetObject;  // none: this object
  Vector3 endValueV3;
  float endValueFloat = 0.0f;
  Color endValueColor = Color::White();
  RotateMode rotateMode = RotateMode::Fast;
  bool isRelative = false;
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  bool fadeOut = true;

  // Every live tween with this id, authored or not; each returns how many it reached.
  static int RestartById(std::string_view id);
  static int PauseById(std::string_view id);
  static int PlayById(std::string_view id);

  static void Reflect(Fields<TweenAnimation>& f);

 protected:
  Tween CreateTween() override;

 private:
  Tween MakeBaseTween();
  Component* ColorTarget(SceneObject* object) const;
};

}  // namespace engine
