#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Random;
class Transform;

enum class TweenKind : uint8_t { Tweener, Sequence };

// What a tweener writes.
enum class TweenChannel : uint8_t {
  None,  // intervals and callbacks in sequences
  Position,
  LocalPosition,
  Rotation,
  LocalRotation,
  LocalScale,
  Custom,       // a getter and setter pair
  TargetColor,  // the registered colour of the target component
};

// How a tweener computes its value over eased time.
enum class TweenMotion : uint8_t {
  Lerp,      // start to end, per axis
  Slerp,     // the shortest way between two rotations
  Euler,     // through the Euler angles, beyond 360 degrees
  AddWorld,  // angles added to the start rotation about world axes
  AddLocal,  // angles added to the start rotation about its own axes
  Path,
  Punch,
  Shake,
};

template <class T>
struct TweenAccess {
  std::function<T()> get;
  std::function<void(T)> set;
};
using TweenCustomAccess =
    std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vector2>, TweenAccess<Vector3>, TweenAccess<Color>>;

class TweenState;

struct SequenceItem {
  TweenState* tween = nullptr;
  double start = 0;  // on the sequence's timeline, before the item's own delay
};

// One pooled tween or sequence. Handles reach it by slot and serial; the service owns it and
// recycles it once killed, keeping its buffers so that steady play does not allocate.
class TweenState {
 public:
  // Frame times summed in double drift by an ulp or so; times this close count as equal, so a
  // tween of 0.5 s ends on the 30th frame at 60 frames per second.
  static constexpr double kTimeEpsilon = 1e-6;

  // Clears everything but the slot and the buffers' capacity.
  void Reset();

  // Alive while both the lifetime target and the tweened object are (either may be none).
  bool TargetAlive() const { return Alive(target) && Alive(subject); }
  // For one step of the service: checks the targets once and keeps the tweened object, until
  // Unbind or until a callback runs (which may destroy anything).
  bool Bind();
  void Unbind() { bound_ = false; }
  bool Infinite() const { return loops < 0; }
  // Length of all loops, without the delay; infinite for endless loops.
  double FullDuration() const;
  // Time the tween takes inside a sequence: delay plus all loops.
  double Span() const { return delay + FullDuration(); }

  // Reads the start values from the target (the first time the tween plays).
  void Startup(bool callbacks);
  // Moves to `position` (0..FullDuration) and applies the value there. `reached` false places
  // a zero-length tween before its start (a sequence playing backwards past it).
  void MoveTo(double position, bool callbacks, bool reached = true);
  // Back to the start values without callbacks, as though never played.
  void RewindSilently();

  // Runs a callback, logging what it throws. The callback may reset itself or kill the tween.
  void Fire(std::function<void()>& callback, bool callbacks);

  float EasedValue(float t) const;

  // Identity.
  uint32_t slot = 0;
  uint32_t serial = 0;
  TweenKind kind = TweenKind::Tweener;
  bool killed = false;
  TweenState* parent = nullptr;  // the sequence that drives it

  // Settings. `target` is what the tween lives and is found by (SetTarget may change it);
  // `subject` is what a tweener reads and writes: its transform or coloured component.
  ObjectHandle target;
  ObjectHandle subject;
  std::string id;
  float duration = 0.0f;  // seconds, or speed in units (degrees) per second when speed-based
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  EaseParams easeParams;
  AnimationCurve curve;  // with Ease::Custom
  int loops = 1;         // -1 is endless
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;
  bool relative = false;
  bool autoKill = true;
  TweenUpdate update = TweenUpdate::Scaled;

  // Play state.
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool backwards = false;
  double position = 0;
  double delayElapsed = 0;
  int completedLoops = 0;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  // Tweener.
  TweenChannel channel = TweenChannel::None;
  TweenMotion motion = TweenMotion::Lerp;
  uint8_t axisMask = 0;  // bits x, y, z, w that the tween writes; 0 writes all
  Vector4 startValue;
  Vector4 endValue;
  Vector4 changeValue;
  Quaternion startRotation;
  Quaternion endRotation;
  bool lookAtPoint = false;  // the end rotation faces lookPoint, fixed when the tween starts
  Vector3 lookPoint;
  Vector3 up = Vector3::Up();
  TweenCustomAccess custom;
  TweenColorTargets::Getter colorGet = nullptr;
  TweenColorTargets::Setter colorSet = nullptr;

  // Path.
  std::vector<Vector3> waypoints;  // without the start, which is the position when it starts
  std::vector<Vector3> pathPoints;
  TweenPath path;
  PathType pathType = PathType::Linear;
  PathMode pathMode = PathMode::Full3D;
  int resolution = 10;
  bool closedPath = false;
  float lookAhead = 0.0f;  // > 0 turns the object along the path

  // Punch and shake.
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  bool fadeOut = true;
  std::vector<Vector3> shakePoints;

  // Sequence.
  std::vector<SequenceItem> items;  // by start time, ties in insertion order
  double timelineEnd = 0;           // end of everything appended so far
  double lastStart = 0;             // start of the item added last (for Join)
  int sequenceLoop = 0;
  double sequenceTime = 0;

 private:
  bool bound_ = false;
  Object* boundSubject_ = nullptr;
  Object* Subject() const { return bound_ ? boundSubject_ : Object::Resolve(subject); }

  static bool Alive(ObjectHandle handle) { return handle.IsNone() || Object::Resolve(handle) != nullptr; }
  void ApplyAt(int loop, double t, bool callbacks);
  void ApplyTweener(float eased, int increments);
  void ApplySequence(int loop, double t, bool callbacks);
  double Timeline(int loop, double t) const;
  void Drive(double from, double to, bool callbacks);
  void DriveForward(SequenceItem& item, double time, bool callbacks);
  void DriveBackward(SequenceItem& item, double time, bool callbacks);
  double SequenceLength() const;

  void StartTweener();
  void ComputeSpeedBasedDuration();
  void BuildShake(Random& random);
  Vector3 PunchOffset(float eased) const;
  Vector3 ShakeOffset(float eased) const;
  void ApplyOffset(Vector3 offset);
  void OrientAlongPath(float eased, Vector3 position);

  Transform* TargetTransform() const;
  Vector4 ReadVector() const;
  void WriteVector(const Vector4& value);
  Quaternion ReadRotation() const;
  void WriteRotation(const Quaternion& rotation);
  Vector4 Masked(const Vector4& current, const Vector4& value) const;
};

}  // namespace engine
