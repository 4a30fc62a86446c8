#pragma once
#include <deque>
#include <optional>

#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"
#include "toolkit/input/QZTouch.h"

namespace QZCommon {

using OptionalVector3 = std::optional<engine::Vector3>;

// The motion rules of a collider-surface drag: how far the object steps toward the finger's
// surface point, how it glides after the release and how a body is pushed and braked. The
// Move and Interpolate operations return a position without physics, a velocity change with
// physics, or nothing when the object is to be left alone.
class QZBasicDragObjectLerper {
 public:
  virtual ~QZBasicDragObjectLerper() = default;

  float dragSpeed = 10.0f;
  bool constantSpeed = false;
  float maxSpeedOnRelease = 1.0f;
  float reduceSpeedAfterReleaseFactor = 0.1f;
  float speedToSurface = 99.0f;
  bool usePhysics = false;
  int dragAverageFramesWindow = 10;
  // The lengths of the latest steps, for the release speed.
  std::deque<float> draggingProgressAverages;
  engine::Vector3 lastProgress;

  // The authored fields, for this class and its subclasses alike.
  template <class T>
  static void ReflectLerper(engine::Fields<T>& fields) {
    fields.template Add<float>("dragSpeed", &T::dragSpeed)
        .template Add<bool>("constantSpeed", &T::constantSpeed)
        .template Add<float>("maxSpeedOnRelease", &T::maxSpeedOnRelease)
        .template Add<float>("reduceSpeedAfterReleaseFactor", &T::reduceSpeedAfterReleaseFactor)
        .template Add<float>("speedToSurface", &T::speedToSurface)
        .template Add<bool>("usePhysics", &T::usePhysics)
        .template Add<int>("dragAverageFramesWindow", &T::dragAverageFramesWindow);
  }

  virtual void Init();
  virtual void Destroy() {}
  virtual OptionalVector3 MoveOnUpdateWithoutPhysicsWhenDragged(engine::Vector3 currentPos, OptionalVector3 targetPos,
                                                                bool isOnSurface);
  virtual OptionalVector3 InterpolateWithNoPhysicsWhenDragged(engine::Vector3 currentPos,
                                                              engine::Vector3 vectorToTarget, bool isOnSurface);
  virtual OptionalVector3 MoveOnUpdateWithPhysicsWhenDragged(OptionalVector3 /*targetPos*/) { return std::nullopt; }
  virtual OptionalVector3 MoveOnUpdateWithPhysicsWhenNotDragged() { return std::nullopt; }
  virtual OptionalVector3 MoveOnFixedUpdateWithPhysicsWhenDragged(engine::Vector3 currentPos, OptionalVector3 targetPos,
                                                                  bool isOnSurface, engine::Vector3 currentVelocity);
  virtual OptionalVector3 InterpolateWithPhysicsWhenDragged(engine::Vector3 distanceToTarget, bool isOnSurface,
                                                            engine::Vector3 currentVelocity);
  virtual OptionalVector3 InterpolateWithPhysicsWhenNotDragged(engine::Vector3 currentVelocity);
  virtual OptionalVector3 InterpolateWithNoPhysicsWhenNotDragged(engine::Vector3 currentPosition);

  OptionalVector3 MoveOnUpdateWithoutPhysicsWhenNotDragged(engine::Vector3 position) {
    return InterpolateWithNoPhysicsWhenNotDragged(position);
  }
  OptionalVector3 MoveOnFixedUpdateWithPhysicsWhenNotDragged(engine::Vector3 velocity) {
    return InterpolateWithPhysicsWhenNotDragged(velocity);
  }
  OptionalVector3 MoveOnFixedUpdateWithoutPhysicsWhenNotDragged() { return std::nullopt; }
  OptionalVector3 MoveOnFixedUpdateWithoutPhysicsWhenDragged(OptionalVector3 /*targetPos*/) { return std::nullopt; }
  // Never a step past the target.
  static engine::Vector3 ClampNextStepVector(engine::Vector3 step, engine::Vector3 vectorToTarget);
  // The glide keeps the last step, no longer than the recent mean and maxSpeedOnRelease.
  void OnEndDrag(const QZTouch& touch);
  void OnClamping();
};

}  // namespace QZCommon
