#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class Transform;
class TweenService;

// The tweening library's entry points, working on the current world. Every shortcut makes a
// tween that starts playing at once, reads its start value when it first plays (after any
// delay), uses the default ease unless told otherwise and is killed when it completes.
// A missing target logs an error and gives an inactive handle.
class Tweens {
 public:
  // Moves, in world or local space, on all axes or one.
  static Tween Move(Transform* transform, Vector3 end, float duration);
  static Tween MoveX(Transform* transform, float end, float duration);
  static Tween MoveY(Transform* transform, float end, float duration);
  static Tween MoveZ(Transform* transform, float end, float duration);
  static Tween LocalMove(Transform* transform, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* transform, float end, float duration);
  static Tween LocalMoveY(Transform* transform, float end, float duration);
  static Tween LocalMoveZ(Transform* transform, float end, float duration);

  // Rotations to Euler angles in degrees; see RotateMode for the ways there.
  static Tween Rotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* transform, Quaternion end, float duration);
  static Tween LocalRotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* transform, Quaternion end, float duration);
  // Turns to face `towards` (a world point, taken as it is when the tween starts).
  static Tween LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up = Vector3::Up());

  // Local scale.
  static Tween Scale(Transform* transform, Vector3 end, float duration);
  static Tween Scale(Transform* transform, float end, float duration);
  static Tween ScaleX(Transform* transform, float end, float duration);
  static Tween ScaleY(Transform* transform, float end, float duration);
  static Tween ScaleZ(Transform* transform, float end, float duration);

  // From the position at the start through the waypoints, at constant speed along the path.
  // `resolution` is the number of samples per segment of a curved path.
  static Tween Path(Transform* transform, std::span<const Vector3> waypoints, float duration,
                    PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
  static Tween LocalPath(Transform* transform, std::span<const Vector3> waypoints, float duration,
                         PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

  // Swings towards `punch` and back, `vibrato` times, dying away to the exact start value.
  // Elasticity 0..1 scales the swings back past the start. Position and rotation are local.
  static Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);

  // Random jolts of up to `strength` per axis, about `vibrato` per second, each turning from
  // the last by up to `randomness` degrees; ends on the exact start value. Drawn from the world's
  // random generator, so runs repeat with the seed.
  static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);

  // The colour or alpha of a component whose type registered its colour (TweenColorTargets).
  static Tween ToColor(Object* target, Color end, float duration);
  static Tween Fade(Object* target, float alpha, float duration);

  // Any value through a getter and a setter. Give the tween a target (SetTarget) to have it
  // die with that object.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                       float duration);

  static Sequence NewSequence();

  // Control of many tweens; each returns how many it acted on. By target, a scene object and its
  // transform are the same target.
  static int KillAll(bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int Complete(const Object* target, bool withCallbacks = true);
  static int Complete(std::string_view id, bool withCallbacks = true);
  static int Pause(const Object* target);
  static int Pause(std::string_view id);
  static int Play(const Object* target);
  static int Play(std::string_view id);
  static int Restart(const Object* target, bool includeDelay = true);
  static int Restart(std::string_view id, bool includeDelay = true);
  static int Rewind(const Object* target, bool includeDelay = true);
  static int Rewind(std::string_view id, bool includeDelay = true);
  static bool IsTweening(const Object* target, bool onlyPlaying = false);
  static bool IsTweening(std::string_view id, bool onlyPlaying = false);
  static int PlayingCount();
  static int ActiveCount();

  static Ease DefaultEase();
  static void SetDefaultEase(Ease ease);

  static TweenService& Service();
};

}  // namespace engine
