/*
 * Turns a position in time into values on the target, for single tweens and for sequences. Startup
 * comes first, as it captures the start values that later steps build on; MoveTo then splits the
 * position into a loop and a fraction, applies the value there and fires the callbacks. A sequence
 * applies itself by driving its children along its timeline, which leads back into their Startup
 * and MoveTo. Callbacks can kill a tween or destroy its target, so `killed` is tested again after
 * they run, and the cached subject is dropped before them.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

// Merges several lambdas into one callable, so std::visit picks the one that matches the
// alternative held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Vector4 Add(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vector4 Mul(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }

}  // namespace

// The buffers are moved out, the whole object is overwritten with a fresh one, and the buffers are
// moved back and emptied. A new field is thus reset without being named here, unless its storage
// should survive. The serial is not kept.
void TweenState::Reset() {
  const uint32_t keepSlot = slot;
  // Buffers keep their capacity; everything else returns to its defaults.
  std::vector<Vector3> keepWaypoints = std::move(waypoints);
  std::vector<Vector3> keepPathPoints = std::move(pathPoints);
  std::vector<Vector3> keepShake = std::move(shakePoints);
  std::vector<SequenceItem> keepItems = std::move(items);
  std::vector<Keyframe> keepKeys = std::move(curve.keys);
  std::string keepId = std::move(id);
  TweenPath keepPath = std::move(path);
  *this = TweenState();
  slot = keepSlot;
  waypoints = std::move(keepWaypoints);
  waypoints.clear();
  pathPoints = std::move(keepPathPoints);
  pathPoints.clear();
  shakePoints = std::move(keepShake);
  shakePoints.clear();
  items = std::move(keepItems);
  items.clear();
  curve.keys = std::move(keepKeys);
  curve.keys.clear();
  id = std::move(keepId);
  id.clear();
  // The path comes back with its old contents; StartTweener rebuilds it before a path tween
  // samples it.
  path = std::move(keepPath);
}

// A negative duration counts as 0. Three loops of 0.5 s give 1.5 s.
double TweenState::FullDuration() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, static_cast<double>(duration)) * loops;
}

// Back and elastic eases can return values outside 0..1, so callers must either extrapolate or
// clamp.
float TweenState::EasedValue(float t) const {
  if (ease == Ease::Custom) return Easing::Evaluate(curve, t);
  return Easing::Evaluate(ease, t, easeParams);
}

// On failure the state stays unbound. A tween without a subject still binds, with a null cached
// object.
bool TweenState::Bind() {
  bound_ = false;
  if (!Alive(target)) return false;
  boundSubject_ = subject.IsNone() ? nullptr : Object::Resolve(subject);
  if (!subject.IsNone() && !boundSubject_) return false;
  bound_ = true;
  return true;
}

void TweenState::Fire(std::function<void()>& callback, bool callbacks) {
  if (!callbacks || !callback) return;
  bound_ = false;
  // Run a moved-out copy: the callback may replace itself while it runs.
  std::function<void()> run = std::move(callback);
  // A moved-from std::function has an unspecified value, so it is cleared to make the test after
  // the call reliable: still empty means the callback installed no successor and goes back in its
  // place.
  callback = nullptr;
  GuardedCall("Tween callback threw", run);
  if (!callback) callback = std::move(run);
}

// ---- Start ----------------------------------------------------------------------------------

void TweenState::Startup(bool callbacks) {
  // Set before onStart runs, so relative and speed-based settings made inside that callback no
  // longer count.
  started = true;
  if (kind == TweenKind::Sequence) {
    // The length is measured at the start, from the children's spans as they are then.
    duration = static_cast<float>(SequenceLength());
  } else {
    StartTweener();
  }
  Fire(onStart, callbacks);
}

// Start values are read when the tween first plays, not when it is created, so it begins from
// wherever the object has got to.
void TweenState::StartTweener() {
  if (channel == TweenChannel::None || (!bound_ && !TargetAlive())) return;
  switch (motion) {
    case TweenMotion::Lerp:
    case TweenMotion::Euler:
      startValue = motion == TweenMotion::Euler ? Vector4(ReadRotation().EulerAngles()) : ReadVector();
      // This overwrites endValue, so it must run once: start 2 and end 5 give 7, and a second pass
      // would give 9.
      if (relative) endValue = Add(startValue, endValue);
      changeValue = Sub(endValue, startValue);
      break;
    case TweenMotion::Slerp:
      startRotation = ReadRotation();
      if (lookAtPoint) {
        Transform* transform = TargetTransform();
        const Vector3 direction = lookPoint - (transform ? transform->Position() : Vector3::Zero());
        // A point practically at the object's own position gives no heading, so the rotation stays
        // as it is.
        endRotation = direction.SqrMagnitude() > 1e-12f ? Quaternion::LookRotation(direction, up) : startRotation;
      } else if (relative) {
        endRotation = startRotation * Quaternion::Euler(Vector3(endValue));
      }
      break;
    case TweenMotion::AddWorld:
    case TweenMotion::AddLocal:
      startRotation = ReadRotation();
      // The given angles already are the change, so `relative` makes no difference here.
      changeValue = endValue;
      break;
    case TweenMotion::Path: {
      const Vector3 start = ReadVector();
      pathPoints.clear();
      pathPoints.push_back(start);
      for (const Vector3& w : waypoints) pathPoints.push_back(relative ? start + w : w);
      // A path needs two points; without waypoints it stands still at the start.
      if (pathPoints.size() < 2) pathPoints.push_back(start);
      path.Build(pathPoints, pathType, closedPath, resolution);
      break;
    }
    case TweenMotion::Punch:
    case TweenMotion::Shake:
      // ApplyOffset makes the same choice of channel, so the base captured here is the one it adds
      // to.
      if (channel == TweenChannel::Rotation || channel == TweenChannel::LocalRotation) {
        startRotation = ReadRotation();
      } else {
        startValue = ReadVector();
      }
      if (motion == TweenMotion::Shake) BuildShake(World::Current().GetRandom());
      return;  // punches and shakes are never speed-based
  }
  if (speedBased) ComputeSpeedBasedDuration();
}

void TweenState::ComputeSpeedBasedDuration() {
  const float speed = duration;
  float distance = 0.0f;
  switch (motion) {
    // Axes that are not written do not count as distance: a change of (3, 4, 12) masked to x and y
    // is 5 long.
    case TweenMotion::Lerp: distance = Masked(Vector4::Zero(), changeValue).Magnitude(); break;
    case TweenMotion::Euler:
    case TweenMotion::AddWorld:
    case TweenMotion::AddLocal: distance = Vector3(changeValue).Magnitude(); break;
    case TweenMotion::Slerp: distance = Quaternion::Angle(startRotation, endRotation); break;
    case TweenMotion::Path: distance = path.Length(); break;
    default: break;
  }
  duration = speed > 0.0f ? distance / speed : 0.0f;
  speedBased = false;  // from now on the duration is in seconds
}

// Precomputes the swing points that ShakeOffset blends between. A vibrato of 10 over 0.5 s gives 5
// points, with fade factors 1, 0.75, 0.5 and 0.25 before a last point of zero, which brings the
// object back to rest.
void TweenState::BuildShake(Random& random) {
  const int count = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
  shakePoints.resize(static_cast<size_t>(count));
  const Vector3 strength = endValue;
  Vector3 direction = random.OnUnitSphere();
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) {
      // Swing back the other way, turned by up to `randomness` degrees.
      Vector3 axis = Vector3::Cross(direction, random.OnUnitSphere());
      // A random vector parallel to the direction gives no axis to turn about. Up is tried next,
      // and Right serves when the direction is vertical as well.
      if (axis.SqrMagnitude() < 1e-8f) axis = Vector3::Cross(direction, Vector3::Up());
      if (axis.SqrMagnitude() < 1e-8f) axis = Vector3::Right();
      direction = Quaternion::AngleAxis(random.Range(-randomness, randomness), axis.Normalized()) * -direction;
    }
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
    shakePoints[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * fade;
  }
  shakePoints.back() = Vector3::Zero();
}

// ---- Moving ---------------------------------------------------------------------------------

void TweenState::MoveTo(double to, bool callbacks, bool reached) {
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  // Snaps sums that fall just short: with a full length of 0.5, a position of 0.4999995 becomes
  // 0.5 and so completes.
  if (!Infinite() && to > full - kTimeEpsilon) to = full;
  position = to;
  const int before = completedLoops;
  // Zero-length tweens are handled apart, since the loop arithmetic below divides by the duration.
  // Position cannot tell before from after here, so `reached` does.
  if (duration <= 0.0f) {
    if (!reached) {
      if (started) ApplyAt(0, 0.0, false);
      complete = false;
      completedLoops = 0;
      return;
    }
    // Applying the end of the last loop lets yoyo and incremental tweens finish where a full run
    // would have left them.
    ApplyAt(Infinite() ? 0 : loops - 1, 1.0, callbacks);
    if (killed) return;
    Fire(onUpdate, callbacks);
    // An already completed tween stops here, so repeated moves do not fire its completion again.
    if (complete || killed) return;
    completedLoops = std::max(1, loops);
    complete = true;
    Fire(onStepComplete, callbacks);
    if (!killed) Fire(onComplete, callbacks);
    return;
  }
  // With a duration of 0.5, position 1.2 is loop 2 at fraction 0.4. The epsilon may round up to a
  // loop that is not quite reached, which makes the remainder slightly negative; the max below
  // turns it into 0.
  const double loopsDone = std::floor((to + kTimeEpsilon) / duration);
  const bool end = !Infinite() && to >= full;
  // At the very end the division would name a loop past the last one, so the last loop at fraction
  // 1 is used instead.
  const int loop = end ? loops - 1 : static_cast<int>(loopsDone);
  const double t = end ? 1.0 : std::max(0.0, (to - loopsDone * duration) / duration);
  ApplyAt(loop, t, callbacks);
  if (killed) return;
  Fire(onUpdate, callbacks);
  completedLoops = end ? loops : loop;
  // Fires once per loop boundary crossed: going from 1 to 3 completed loops fires twice, moving
  // backwards not at all.
  for (int i = before; i < completedLoops && !killed; ++i) Fire(onStepComplete, callbacks);
  if (killed) return;
  // Moving away from the end reopens the tween, so reaching it again fires onComplete again.
  if (!end) {
    complete = false;
    return;
  }
  if (complete) return;
  complete = true;
  Fire(onComplete, callbacks);
}

void TweenState::RewindSilently() {
  if (!started) return;
  if (kind == TweenKind::Sequence) {
    // Children are undone last to first, so where several wrote the same property, the start value
    // of the earliest one remains. `started` stays set, and the captured start values serve the
    // next play.
    for (size_t i = items.size(); i-- > 0;) items[i].tween->RewindSilently();
    sequenceLoop = 0;
    sequenceTime = 0;
  } else {
    ApplyAt(0, 0.0, false);
  }
  position = 0;
  completedLoops = 0;
  complete = false;
}

void TweenState::ApplyAt(int loop, double t, bool callbacks) {
  if (kind == TweenKind::Sequence) {
    ApplySequence(loop, t, callbacks);
    return;
  }
  if (channel == TweenChannel::None || (!bound_ && !TargetAlive())) return;
  // Odd yoyo loops run the time backwards before easing, so the ease is mirrored too: fraction
  // 0.25 of loop 1 is eased as 0.75.
  const bool mirrored = loopType == LoopType::Yoyo && (loop & 1) != 0;
  const float eased = EasedValue(static_cast<float>(mirrored ? 1.0 - t : t));
  ApplyTweener(eased, loopType == LoopType::Incremental ? loop : 0);
}

void TweenState::ApplyTweener(float e, int increments) {
  const float inc = static_cast<float>(increments);
  switch (motion) {
    case TweenMotion::Lerp:
    case TweenMotion::Euler: {
      // The ends are written as given, so a tween lands exactly on its end value.
      Vector4 value = e == 1.0f ? endValue : (e == 0.0f ? startValue : Add(startValue, Mul(changeValue, e)));
      // Incremental loops build on each other: start 0, change 10, loop 2 at 0.5 gives 5 + 20 =
      // 25.
      if (increments != 0) value = Add(value, Mul(changeValue, inc));
      if (motion == TweenMotion::Lerp) {
        WriteVector(value);
      } else {
        WriteRotation(Quaternion::Euler(Vector3(value)));
      }
      return;
    }
    case TweenMotion::Slerp:
      WriteRotation(e == 1.0f   ? endRotation
                    : e == 0.0f ? startRotation
                                : Quaternion::SlerpUnclamped(startRotation, endRotation, e));
      return;
    case TweenMotion::AddWorld:
    case TweenMotion::AddLocal: {
      if (e == 0.0f && increments == 0) {
        WriteRotation(startRotation);
        return;
      }
      // The angles are scaled before they become a quaternion, so turns beyond 360 degrees
      // survive: 720 degrees at 0.5 is one full turn.
      const Quaternion delta = Quaternion::Euler(Vector3(changeValue) * (e + inc));
      WriteRotation(motion == TweenMotion::AddWorld ? delta * startRotation : startRotation * delta);
      return;
    }
    case TweenMotion::Path: {
      Vector3 point = path.PointAt(e);
      if (increments != 0) point += (path.EndPoint() - path.StartPoint()) * inc;
      WriteVector(point);
      // The loop shift is taken off again, because the look-ahead point is sampled from the
      // unshifted path.
      if (lookAhead > 0.0f) OrientAlongPath(e, point - (path.EndPoint() - path.StartPoint()) * inc);
      return;
    }
    // Overshooting eases are clamped, as an offset is defined between rest at 0 and rest at 1.
    case TweenMotion::Punch: ApplyOffset(PunchOffset(std::clamp(e, 0.0f, 1.0f))); return;
    case TweenMotion::Shake: ApplyOffset(ShakeOffset(std::clamp(e, 0.0f, 1.0f))); return;
  }
}

// With a vibrato of 10, the first peak lies at e = 0.025 and reaches 0.975 of the given strength.
// An elasticity of 0 removes the swings back past the start.
Vector3 TweenState::PunchOffset(float e) const {
  if (e <= 0.0f || e >= 1.0f) return Vector3::Zero();
  // `vibrato` swings that die away; elasticity scales the swings back past the start.
  const float waves = static_cast<float>(std::max(1, vibrato));
  float swing = std::sin(kTwoPi * waves * e);
  if (swing < 0.0f) swing *= elasticity;
  return Vector3(endValue) * (swing * (1.0f - e));
}

Vector3 TweenState::ShakeOffset(float e) const {
  if (e <= 0.0f || e >= 1.0f || shakePoints.empty()) return Vector3::Zero();
  const size_t count = shakePoints.size();
  // Progress is split into as many equal stretches as there are points, the first one leaving from
  // zero. With 5 points, e = 0.5 gives u = 2.5: halfway from point 1 to point 2.
  const float u = e * static_cast<float>(count);
  const size_t k = static_cast<size_t>(u);
  if (k >= count) return Vector3::Zero();
  const Vector3 from = k == 0 ? Vector3::Zero() : shakePoints[k - 1];
  return Vector3::LerpUnclamped(from, shakePoints[k], u - static_cast<float>(k));
}

void TweenState::ApplyOffset(Vector3 offset) {
  if (channel == TweenChannel::Rotation || channel == TweenChannel::LocalRotation) {
    // With no offset the start rotation is written unchanged, so the tween ends exactly where it
    // began.
    const bool still = offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f;
    WriteRotation(still ? startRotation : startRotation * Quaternion::Euler(offset));
    return;
  }
  WriteVector(Add(startValue, Vector4(offset)));
}

void TweenState::OrientAlongPath(float e, Vector3 point) {
  const float aheadAt = e + lookAhead;
  Vector3 direction;
  if (path.Closed()) {
    // A closed path wraps around: 0.95 with a look-ahead of 0.1 samples 0.05.
    direction = path.PointAt(aheadAt - std::floor(aheadAt)) - point;
  } else if (aheadAt <= 1.0f) {
    direction = path.PointAt(aheadAt) - point;
  } else {
    // Past the end: keep the heading of the path's last stretch.
    direction = path.EndPoint() - path.PointAt(1.0f - lookAhead);
  }
  if (pathMode == PathMode::TopDown2D) direction.y = 0.0f;
  if (pathMode == PathMode::Sidescroller2D) direction.z = 0.0f;
  // Too short a direction has no heading, so the previous rotation is kept.
  if (direction.SqrMagnitude() < 1e-12f) return;
  const Quaternion rotation = pathMode == PathMode::Sidescroller2D
                                  ? Quaternion::Euler(0.0f, 0.0f, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg)
                                  : Quaternion::LookRotation(direction, up);
  Transform* transform = TargetTransform();
  if (!transform) return;
  // Points of a local path lie in the parent's space, so the heading does too.
  if (channel == TweenChannel::LocalPosition) {
    transform->SetLocalRotation(rotation);
  } else {
    transform->SetRotation(rotation);
  }
}

// ---- Sequences ------------------------------------------------------------------------------

double TweenState::SequenceLength() const {
  // Starts from the appended end and extends it for items that reach further: start 1, delay 0.5
  // and two loops of 1 s end at 3.5. Endless children are left out, as they would make the length
  // infinite.
  double length = timelineEnd;
  for (const SequenceItem& item : items) {
    if (!item.tween->Infinite()) length = std::max(length, item.start + item.tween->Span());
  }
  return length;
}

double TweenState::Timeline(int loop, double t) const {
  const bool mirrored = loopType == LoopType::Yoyo && (loop & 1) != 0;
  const double local = mirrored ? 1.0 - t : t;
  // Linear timelines stay in double, so items start on the frame their time falls in.
  if (ease == Ease::Linear) return duration * local;
  return static_cast<double>(duration) * EasedValue(static_cast<float>(local));
}

void TweenState::ApplySequence(int loop, double t, bool callbacks) {
  if (loop != sequenceLoop) {
    const bool forward = loop > sequenceLoop;
    // The old loop is first played to its edge, so items still due there move and fire. When one
    // step skips several loops, the loops in between are not played.
    const double edge = Timeline(sequenceLoop, forward ? 1.0 : 0.0);
    Drive(sequenceTime, edge, callbacks);
    if (killed) return;
    sequenceTime = edge;
    // A yoyo loop begins at the edge where the last one ended, so it needs no jump.
    if (loopType != LoopType::Yoyo) {
      // A restarting loop jumps back over its items without firing them.
      const double restart = Timeline(loop, forward ? 0.0 : 1.0);
      Drive(edge, restart, false);
      sequenceTime = restart;
    }
    sequenceLoop = loop;
  }
  const double target = Timeline(loop, t);
  Drive(sequenceTime, target, callbacks);
  sequenceTime = target;
}

void TweenState::Drive(double from, double to, bool callbacks) {
  // Equal times count as forward, so items at time 0 start on a first step of zero length. Going
  // backwards reverses the order, so overlapping items are undone in the opposite order.
  if (to >= from) {
    for (size_t i = 0; i < items.size() && !killed; ++i) DriveForward(items[i], to, callbacks);
    return;
  }
  for (size_t i = items.size(); i-- > 0 && !killed;) DriveBackward(items[i], to, callbacks);
}

void TweenState::DriveForward(SequenceItem& item, double time, bool callbacks) {
  TweenState& child = *item.tween;
  // A dead child is passed over and the rest of the sequence goes on.
  if (child.killed || !child.TargetAlive()) return;
  const double local = time - item.start - child.delay;
  if (local < -kTimeEpsilon) return;
  const double clamped = local < kTimeEpsilon ? 0.0 : std::min(local, child.FullDuration());
  const bool wasStarted = child.started;
  if (!wasStarted) {
    // A child starts when the timeline reaches it, so it reads values that earlier items have
    // already changed.
    child.Startup(callbacks);
    if (child.killed || killed) return;
  }
  const bool zeroLength = child.FullDuration() <= 0.0;
  // A child already in place is not moved again, which keeps its onUpdate quiet. A zero-length
  // child sits at position 0 both before and after it runs, so `complete` decides for it.
  if (wasStarted && child.position == clamped && (child.complete || !zeroLength)) return;
  child.MoveTo(clamped, callbacks);
}

void TweenState::DriveBackward(SequenceItem& item, double time, bool callbacks) {
  TweenState& child = *item.tween;
  // A child that has not started has changed nothing, so there is nothing to undo.
  if (child.killed || !child.started || !child.TargetAlive()) return;
  const double local = time - item.start - child.delay;
  if (local < -kTimeEpsilon) {
    if (child.position == 0.0 && !child.complete) return;
    // Passing `reached` as false puts a zero-length child back to its start value and clears its
    // completion, so the next forward pass fires it again.
    child.MoveTo(0.0, callbacks, false);
    return;
  }
  const double clamped = local < kTimeEpsilon ? 0.0 : std::min(local, child.FullDuration());
  if (child.position == clamped) return;
  child.MoveTo(clamped, callbacks);
}

// ---- Reading and writing the target ----------------------------------------------------------

Transform* TweenState::TargetTransform() const {
  // Transform channels are only ever set up with a Transform subject.
  return static_cast<Transform*>(Subject());
}

// Mask 5 takes x and z: current (1, 2, 3, 4) and value (9, 8, 7, 6) give (9, 2, 7, 4).
Vector4 TweenState::Masked(const Vector4& current, const Vector4& value) const {
  if (axisMask == 0) return value;
  Vector4 result = current;
  for (int i = 0; i < 4; ++i) {
    if (axisMask & (1u << i)) result[i] = value[i];
  }
  return result;
}

// A missing object reads as zero.
Vector4 TweenState::ReadVector() const {
  switch (channel) {
    case TweenChannel::Position:
    case TweenChannel::LocalPosition:
    case TweenChannel::LocalScale: {
      Transform* transform = TargetTransform();
      if (!transform) return {};
      if (channel == TweenChannel::Position) return transform->Position();
      return channel == TweenChannel::LocalPosition ? transform->LocalPosition() : transform->LocalScale();
    }
    case TweenChannel::Custom:
      return std::visit(Overloaded{[](const std::monostate&) { return Vector4(); },
                                   [](const TweenAccess<float>& a) { return Vector4(a.get(), 0.0f, 0.0f, 0.0f); },
                                   [](const TweenAccess<Vector2>& a) { return Vector4(a.get()); },
                                   [](const TweenAccess<Vector3>& a) { return Vector4(a.get()); },
                                   [](const TweenAccess<Color>& a) { return Vector4(a.get()); }},
                        custom);
    case TweenChannel::TargetColor: {
      Object* object = Subject();
      return object && colorGet ? Vector4(colorGet(*object)) : Vector4();
    }
    default: return {};
  }
}

void TweenState::WriteVector(const Vector4& value) {
  switch (channel) {
    case TweenChannel::Position:
    case TweenChannel::LocalPosition:
    case TweenChannel::LocalScale: {
      Transform* transform = TargetTransform();
      if (!transform) return;
      // Unmasked axes are read afresh at each write, so other code or another tween can move them
      // in the meantime.
      const Vector3 v = axisMask == 0 ? Vector3(value) : Vector3(Masked(ReadVector(), value));
      if (channel == TweenChannel::Position) {
        transform->SetPosition(v);
      } else if (channel == TweenChannel::LocalPosition) {
        transform->SetLocalPosition(v);
      } else {
        transform->SetLocalScale(v);
      }
      return;
    }
    case TweenChannel::Custom: {
      // The getter runs here only when a mask needs the current value.
      const Vector4 v = axisMask == 0 ? value : Masked(ReadVector(), value);
      std::visit(Overloaded{[](std::monostate&) {}, [&](TweenAccess<float>& a) { a.set(v.x); },
                            [&](TweenAccess<Vector2>& a) { a.set(Vector2(v)); },
                            [&](TweenAccess<Vector3>& a) { a.set(Vector3(v)); },
                            [&](TweenAccess<Color>& a) { a.set(Color(v)); }},
                 custom);
      return;
    }
    case TweenChannel::TargetColor: {
      Object* object = Subject();
      if (!object || !colorSet) return;
      colorSet(*object, Color(axisMask == 0 ? value : Masked(ReadVector(), value)));
      return;
    }
    default: return;
  }
}

// A missing transform reads as no rotation.
Quaternion TweenState::ReadRotation() const {
  Transform* transform = TargetTransform();
  if (!transform) return Quaternion::Identity();
  return channel == TweenChannel::Rotation ? transform->Rotation() : transform->LocalRotation();
}

void TweenState::WriteRotation(const Quaternion& rotation) {
  Transform* transform = TargetTransform();
  if (!transform) return;
  if (channel == TweenChannel::Rotation) {
    transform->SetRotation(rotation);
  } else {
    transform->SetLocalRotation(rotation);
  }
}

}  // namespace engine
