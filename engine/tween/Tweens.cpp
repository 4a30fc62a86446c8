/*
 * Turns each shortcut call into one tween record made by the current world's TweenService and
 * gives back a handle to it. Most public methods only choose a channel (which value is written)
 * and pass their arguments to a shared helper, which settles the motion (how the value travels). A
 * helper checks its target or accessors first, then creates the tweener, fills in the fields for
 * that motion and returns the handle, so a refused call creates nothing. Start values are not read
 * here. The bulk controls at the end go straight to the same service.
 */
#include "engine/tween/Tweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// Bit i stands for component i of the end value, the same layout AxisTween gets by shifting: axis
// 2 gives 1 << 2 = 4, which is kAxisZ. Shortcuts that tween the whole value pass 0 instead of
// setting all the bits.
constexpr uint8_t kAxisX = 1;
constexpr uint8_t kAxisY = 2;
constexpr uint8_t kAxisZ = 4;
constexpr uint8_t kAxisW = 8;

// Runs before CreateTweener in each helper, so a null target leaves no half-filled tween in the
// service. `shortcut` is the public method's name, which makes the log point at the caller's call:
// "Tweens.MoveX: no target to tween".
bool HasTarget(const Object* target, const char* shortcut) {
  if (target) return true;
  Log::Error(std::string("Tweens.") + shortcut + ": no target to tween");
  return false;
}

Tween VectorTween(const char* name, Transform* transform, TweenChannel channel, Vector4 end, float duration,
                  uint8_t mask = 0) {
  if (!HasTarget(transform, name)) return {};
  // The record is filled in through this reference before a handle to it is given out; the other
  // helpers keep the same order.
  TweenState& s = Tweens::Service().CreateTweener(channel, TweenMotion::Lerp, transform, duration);
  s.endValue = end;
  s.axisMask = mask;
  return TweenService::HandleOf(s);
}

// Leaves the null check to VectorTween. `axis` picks both the component that holds the end and the
// mask bit that marks it: MoveY to 5 sets value[1] = 5 and mask 1 << 1 = 2, so x and z are not
// part of the tween.
Tween AxisTween(const char* name, Transform* transform, TweenChannel channel, int axis, float end,
                float duration) {
  Vector4 value;
  value[axis] = end;
  return VectorTween(name, transform, channel, value, duration, static_cast<uint8_t>(1u << axis));
}

Tween RotateTween(const char* name, Transform* transform, TweenChannel channel, Vector3 end, float duration,
                  RotateMode mode) {
  if (!HasTarget(transform, name)) return {};
  // The starting value also covers a mode outside the enumerators, which integer data could
  // produce: no case matches and the tween falls back to Slerp.
  TweenMotion motion = TweenMotion::Slerp;
  switch (mode) {
    case RotateMode::Fast: motion = TweenMotion::Slerp; break;
    case RotateMode::FastBeyond360: motion = TweenMotion::Euler; break;
    case RotateMode::WorldAxisAdd: motion = TweenMotion::AddWorld; break;
    case RotateMode::LocalAxisAdd: motion = TweenMotion::AddLocal; break;
  }
  TweenState& s = Tweens::Service().CreateTweener(channel, motion, transform, duration);
  s.endValue = end;
  // The end is kept in both forms because a quaternion can't hold whole turns. With 720 degrees
  // about Y, endRotation is the same orientation as 0 degrees, and only endValue still tells of
  // the two turns.
  s.endRotation = Quaternion::Euler(end);
  return TweenService::HandleOf(s);
}

// Takes no RotateMode: a quaternion names one orientation, with no turn count to follow, so the
// motion is always Slerp.
Tween QuaternionTween(const char* name, Transform* transform, TweenChannel channel, Quaternion end,
                      float duration) {
  if (!HasTarget(transform, name)) return {};
  TweenState& s = Tweens::Service().CreateTweener(channel, TweenMotion::Slerp, transform, duration);
  s.endRotation = end;
  // Keeps the Euler form in step with endRotation, as RotateTween does, so both fields describe
  // the same end.
  s.endValue = end.EulerAngles();
  return TweenService::HandleOf(s);
}

Tween PathTween(const char* name, Transform* transform, TweenChannel channel, std::span<const Vector3> waypoints,
                float duration, PathType type, PathMode mode, int resolution) {
  if (!HasTarget(transform, name)) return {};
  TweenState& s = Tweens::Service().CreateTweener(channel, TweenMotion::Path, transform, duration);
  // A span doesn't own its points, so they are copied; the caller may pass a temporary array and
  // let it go after the call. An empty span is accepted and gives an empty list.
  s.waypoints.assign(waypoints.begin(), waypoints.end());
  s.pathType = type;
  s.pathMode = mode;
  // At least one sample per segment: 0 or -3 becomes 1, while 10 stays 10.
  s.resolution = resolution > 0 ? resolution : 1;
  return TweenService::HandleOf(s);
}

Tween PunchTween(const char* name, Transform* transform, TweenChannel channel, Vector3 punch, float duration,
                 int vibrato, float elasticity) {
  if (!HasTarget(transform, name)) return {};
  TweenState& s = Tweens::Service().CreateTweener(channel, TweenMotion::Punch, transform, duration);
  // For a punch, endValue holds the offset to swing towards, not a value to finish on.
  s.endValue = punch;
  s.vibrato = vibrato;
  // Clamped to 0..1, so 1.5 is stored as 1 and -0.2 as 0.
  s.elasticity = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
  return TweenService::HandleOf(s);
}

// Duration comes before strength here, the reverse of PunchTween's order, following the public
// Shake methods. As with a punch, endValue is not a destination: it holds the largest jolt for
// each axis.
Tween ShakeTween(const char* name, Transform* transform, TweenChannel channel, float duration, Vector3 strength,
                 int vibrato, float randomness, bool fadeOut) {
  if (!HasTarget(transform, name)) return {};
  TweenState& s = Tweens::Service().CreateTweener(channel, TweenMotion::Shake, transform, duration);
  s.endValue = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.fadeOut = fadeOut;
  return TweenService::HandleOf(s);
}

Tween ColorTween(const char* name, Object* target, Color end, float duration, uint8_t mask) {
  if (!HasTarget(target, name)) return {};
  // Accessors are looked up by the target's type, so one helper serves unrelated component types.
  // The lookup comes before CreateTweener, so a type without a registered colour logs its name and
  // yields an inactive handle with no tween behind it.
  const TweenColorTargets::Access* access = TweenColorTargets::Find(target->GetTypeInfo());
  if (!access) {
    Log::Error(std::string("Tweens.") + name + ": " + target->GetTypeInfo().Name() + " has no colour to tween");
    return {};
  }
  TweenState& s = Tweens::Service().CreateTweener(TweenChannel::TargetColor, TweenMotion::Lerp, target, duration);
  s.colorGet = access->get;
  s.colorSet = access->set;
  s.endValue = end;
  // 0 from ToColor takes in all four channels; kAxisW from Fade limits the tween to alpha.
  s.axisMask = mask;
  return TweenService::HandleOf(s);
}

// T is the type the caller's functions deal in, while the end always arrives widened to a Vector4,
// so float, Vector2, Vector3 and Color share this one body.
template <class T>
Tween CustomTween(std::function<T()> getter, std::function<void(T)> setter, Vector4 end, float duration,
                  uint8_t mask = 0) {
  // Calling an empty std::function throws, so a missing accessor is refused here, at the call that
  // caused it, and not later during an update.
  if (!getter || !setter) {
    Log::Error("Tweens.To: a getter and a setter are needed");
    return {};
  }
  // There is no object to watch, hence the null target; until SetTarget is called, nothing ties
  // the tween to the life of whatever the two functions capture.
  TweenState& s = Tweens::Service().CreateTweener(TweenChannel::Custom, TweenMotion::Lerp, nullptr, duration);
  s.custom = TweenAccess<T>{std::move(getter), std::move(setter)};
  s.endValue = end;
  s.axisMask = mask;
  return TweenService::HandleOf(s);
}

}  // namespace

// Looked up on each call and not kept, so after a change of current world the next call reaches
// the new world's service.
TweenService& Tweens::Service() { return World::Current().Service<TweenService>(); }

// World-space moves. The numbers 0, 1 and 2 passed by the single-axis versions are component
// indexes, not mask bits; AxisTween derives the bit.
Tween Tweens::Move(Transform* t, Vector3 end, float d) { return VectorTween("Move", t, TweenChannel::Position, end, d); }
Tween Tweens::MoveX(Transform* t, float end, float d) { return AxisTween("MoveX", t, TweenChannel::Position, 0, end, d); }
Tween Tweens::MoveY(Transform* t, float end, float d) { return AxisTween("MoveY", t, TweenChannel::Position, 1, end, d); }
Tween Tweens::MoveZ(Transform* t, float end, float d) { return AxisTween("MoveZ", t, TweenChannel::Position, 2, end, d); }

Tween Tweens::LocalMove(Transform* t, Vector3 end, float d) {
  return VectorTween("LocalMove", t, TweenChannel::LocalPosition, end, d);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float d) {
  return AxisTween("LocalMoveX", t, TweenChannel::LocalPosition, 0, end, d);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float d) {
  return AxisTween("LocalMoveY", t, TweenChannel::LocalPosition, 1, end, d);
}
Tween Tweens::LocalMoveZ(Transform* t, float end, float d) {
  return AxisTween("LocalMoveZ", t, TweenChannel::LocalPosition, 2, end, d);
}

// Only the Euler overloads take a mode. The quaternion ones go through QuaternionTween, and world
// and local versions differ just in the channel.
Tween Tweens::Rotate(Transform* t, Vector3 end, float d, RotateMode mode) {
  return RotateTween("Rotate", t, TweenChannel::Rotation, end, d, mode);
}
Tween Tweens::Rotate(Transform* t, Quaternion end, float d) {
  return QuaternionTween("Rotate", t, TweenChannel::Rotation, end, d);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
  return RotateTween("LocalRotate", t, TweenChannel::LocalRotation, end, d, mode);
}
Tween Tweens::LocalRotate(Transform* t, Quaternion end, float d) {
  return QuaternionTween("LocalRotate", t, TweenChannel::LocalRotation, end, d);
}

// Stores the point and the up vector, not a finished rotation. The facing depends on where the
// object stands when the tween starts, and a delay or another tween may move it before then, so
// lookAtPoint marks the end rotation as still to be worked out.
Tween Tweens::LookAt(Transform* t, Vector3 towards, float d, Vector3 up) {
  if (!HasTarget(t, "LookAt")) return {};
  TweenState& s = Service().CreateTweener(TweenChannel::Rotation, TweenMotion::Slerp, t, d);
  s.lookAtPoint = true;
  s.lookPoint = towards;
  s.up = up;
  return TweenService::HandleOf(s);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float d) {
  return VectorTween("Scale", t, TweenChannel::LocalScale, end, d);
}
// One number for a uniform scale: 2 becomes (2, 2, 2), with all axes tweened.
Tween Tweens::Scale(Transform* t, float end, float d) {
  return VectorTween("Scale", t, TweenChannel::LocalScale, Vector3(end, end, end), d);
}
Tween Tweens::ScaleX(Transform* t, float end, float d) {
  return AxisTween("ScaleX", t, TweenChannel::LocalScale, 0, end, d);
}
Tween Tweens::ScaleY(Transform* t, float end, float d) {
  return AxisTween("ScaleY", t, TweenChannel::LocalScale, 1, end, d);
}
Tween Tweens::ScaleZ(Transform* t, float end, float d) {
  return AxisTween("ScaleZ", t, TweenChannel::LocalScale, 2, end, d);
}

Tween Tweens::Path(Transform* t, std::span<const Vector3> waypoints, float d, PathType type, PathMode mode,
                   int resolution) {
  return PathTween("Path", t, TweenChannel::Position, waypoints, d, type, mode, resolution);
}
// The waypoints are in the parent's space here, whereas Path takes world positions.
Tween Tweens::LocalPath(Transform* t, std::span<const Vector3> waypoints, float d, PathType type, PathMode mode,
                        int resolution) {
  return PathTween("LocalPath", t, TweenChannel::LocalPosition, waypoints, d, type, mode, resolution);
}

// Punches use the local channels, so the swing is relative to the parent and a moving parent still
// carries the object along.
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PunchTween("PunchPosition", t, TweenChannel::LocalPosition, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PunchTween("PunchRotation", t, TweenChannel::LocalRotation, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PunchTween("PunchScale", t, TweenChannel::LocalScale, punch, d, vibrato, elasticity);
}

// The single-strength overloads spread the number over all three axes and call the Vector3
// version: 0.5 becomes (0.5, 0.5, 0.5). Pass a vector with zeros to keep an axis still.
Tween Tweens::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeTween("ShakePosition", t, TweenChannel::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeRotation(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeTween("ShakeRotation", t, TweenChannel::LocalRotation, d, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeTween("ShakeScale", t, TweenChannel::LocalScale, d, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ToColor(Object* target, Color end, float d) { return ColorTween("ToColor", target, end, d, 0); }
// The zero red, green and blue are only fillers. The mask keeps them out of the tween; without it,
// a fade would also drive the colour to black.
Tween Tweens::Fade(Object* target, float alpha, float d) {
  return ColorTween("Fade", target, Color(0.0f, 0.0f, 0.0f, alpha), d, kAxisW);
}

// The single number travels in x; the other three components are padding.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float d) {
  return CustomTween<float>(std::move(getter), std::move(setter), Vector4(end, 0.0f, 0.0f, 0.0f), d);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float d) {
  return CustomTween<Vector2>(std::move(getter), std::move(setter), Vector4(end), d);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float d) {
  return CustomTween<Vector3>(std::move(getter), std::move(setter), Vector4(end), d);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float d) {
  return CustomTween<Color>(std::move(getter), std::move(setter), Vector4(end), d);
}
// The functions still deal in whole colours, but the kAxisW mask limits the change to alpha, as in
// Fade. A missing function is logged under "Tweens.To".
Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float d) {
  return CustomTween<Color>(std::move(getter), std::move(setter), Vector4(0.0f, 0.0f, 0.0f, alpha), d, kAxisW);
}

// The sequence is made in the same service as the tweens, and the caller gets a handle, not the
// sequence itself.
Sequence Tweens::NewSequence() { return TweenService::SequenceHandleOf(Service().CreateSequence()); }

// From here on, the calls hold no logic of their own: matching by target or id, and the counts
// returned, come from the service.
int Tweens::KillAll(bool complete) { return Service().KillAll(complete); }
int Tweens::Kill(const Object* target, bool complete) { return Service().Kill(target, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return Service().Kill(id, complete); }
int Tweens::Complete(const Object* target, bool withCallbacks) { return Service().Complete(target, withCallbacks); }
int Tweens::Complete(std::string_view id, bool withCallbacks) { return Service().Complete(id, withCallbacks); }
int Tweens::Pause(const Object* target) { return Service().Pause(target); }
int Tweens::Pause(std::string_view id) { return Service().Pause(id); }
int Tweens::Play(const Object* target) { return Service().Play(target); }
int Tweens::Play(std::string_view id) { return Service().Play(id); }
int Tweens::Restart(const Object* target, bool includeDelay) { return Service().Restart(target, includeDelay); }
int Tweens::Restart(std::string_view id, bool includeDelay) { return Service().Restart(id, includeDelay); }
int Tweens::Rewind(const Object* target, bool includeDelay) { return Service().Rewind(target, includeDelay); }
int Tweens::Rewind(std::string_view id, bool includeDelay) { return Service().Rewind(id, includeDelay); }
bool Tweens::IsTweening(const Object* target, bool onlyPlaying) { return Service().IsTweening(target, onlyPlaying); }
bool Tweens::IsTweening(std::string_view id, bool onlyPlaying) { return Service().IsTweening(id, onlyPlaying); }
int Tweens::PlayingCount() { return Service().PlayingCount(); }
int Tweens::ActiveCount() { return Service().ActiveCount(); }
// The default ease is kept by the service, not by this class, so it is read and set for the
// current world.
Ease Tweens::DefaultEase() { return Service().DefaultEase(); }
void Tweens::SetDefaultEase(Ease ease) { Service().SetDefaultEase(ease); }

}  // namespace engine
