/*
 * Computes drag motion as return values; moving the object is left to the caller. Without physics,
 * each dragged move records the previous step's length, steps toward the target and keeps that
 * step in lastProgress. OnEndDrag trims it to a release speed, and the undragged calls repeat it,
 * scaled down each time. The physics functions keep no state and return velocity changes.
 */
#include "toolkit/input/QZBasicDragObjectLerper.h"

#include <numeric>

#include "engine/loop/Clock.h"

namespace QZCommon {

void QZBasicDragObjectLerper::Init() { draggingProgressAverages.clear(); }

OptionalVector3 QZBasicDragObjectLerper::MoveOnUpdateWithoutPhysicsWhenDragged(engine::Vector3 currentPos,
                                                                              OptionalVector3 targetPos,
                                                                              bool isOnSurface) {
  const engine::Vector3 toTarget = targetPos ? *targetPos - currentPos : engine::Vector3::Zero();
  // lastProgress still holds the previous call's step here, so the recorded lengths run one step
  // behind.
  draggingProgressAverages.push_back(lastProgress.Magnitude());
  while (static_cast<int>(draggingProgressAverages.size()) > dragAverageFramesWindow) {
    draggingProgressAverages.pop_front();
  }
  return InterpolateWithNoPhysicsWhenDragged(currentPos, toTarget, isOnSurface);
}

OptionalVector3 QZBasicDragObjectLerper::InterpolateWithNoPhysicsWhenDragged(engine::Vector3 currentPos,
                                                                            engine::Vector3 vectorToTarget,
                                                                            bool isOnSurface) {
  // The fixed step, although this runs once per touching event: the speeds are tuned to it.
  const float delta = engine::Time::fixedDeltaTime();
  const float distance = vectorToTarget.Magnitude();
  engine::Vector3 step;
  if (!isOnSurface) {
    // Off the surface the step has a fixed length: speedToSurface 99 and a 0.02 s step give 1.98,
    // cut below to the distance left.
    step = vectorToTarget.Normalized() * delta * speedToSurface;
  } else if (constantSpeed && distance <= 0.01f) {
    // Lands exactly on the target and returns before lastProgress is updated.
    return currentPos + vectorToTarget;
  } else {
    // On the surface the step is a share of the distance: dragSpeed 10 and a 0.02 s step cover a
    // fifth of it, so the object eases in.
    step = vectorToTarget.Normalized() * delta * dragSpeed * distance;
  }
  step = ClampNextStepVector(step, vectorToTarget);
  lastProgress = step;
  return currentPos + step;
}

OptionalVector3 QZBasicDragObjectLerper::MoveOnFixedUpdateWithPhysicsWhenDragged(engine::Vector3 currentPos,
                                                                                OptionalVector3 targetPos,
                                                                                bool isOnSurface,
                                                                                engine::Vector3 currentVelocity) {
  if (!targetPos) return std::nullopt;
  return InterpolateWithPhysicsWhenDragged(*targetPos - currentPos, isOnSurface, currentVelocity);
}

// With dragSpeed 10, a 0.02 s step and 2 units left, the wanted velocity is 4; a body already
// moving at 1 that way gets a change of 3.
OptionalVector3 QZBasicDragObjectLerper::InterpolateWithPhysicsWhenDragged(engine::Vector3 distanceToTarget,
                                                                          bool isOnSurface,
                                                                          engine::Vector3 currentVelocity) {
  const float delta = engine::Time::fixedDeltaTime();
  const float speed = isOnSurface ? dragSpeed : speedToSurface;
  // Replaces the body's velocity with one proportional to the distance left.
  return distanceToTarget.Normalized() * delta * speed * distanceToTarget.Magnitude() * 10.0f - currentVelocity;
}

OptionalVector3 QZBasicDragObjectLerper::InterpolateWithPhysicsWhenNotDragged(engine::Vector3 currentVelocity) {
  return -currentVelocity * reduceSpeedAfterReleaseFactor;
}

OptionalVector3 QZBasicDragObjectLerper::InterpolateWithNoPhysicsWhenNotDragged(engine::Vector3 currentPosition) {
  // A factor of 0.1 keeps 0.95 of the step per call, and even a factor of 1 keeps half.
  lastProgress = lastProgress * ((1.0f - reduceSpeedAfterReleaseFactor) * 0.5f + 0.5f);
  return currentPosition + lastProgress;
}

engine::Vector3 QZBasicDragObjectLerper::ClampNextStepVector(engine::Vector3 step, engine::Vector3 vectorToTarget) {
  return step.Magnitude() > vectorToTarget.Magnitude() ? vectorToTarget : step;
}

void QZBasicDragObjectLerper::OnEndDrag(const QZTouch& /*touch*/) {
  if (!draggingProgressAverages.empty()) {
    const float sum = std::accumulate(draggingProgressAverages.begin(), draggingProgressAverages.end(), 0.0f);
    // Recorded lengths of 0.2 and 0.4 average 0.3, so a last step of 0.5 is cut to 0.3 and a jerk
    // at the very end does not fling the object.
    lastProgress = engine::Vector3::ClampMagnitude(lastProgress, sum / draggingProgressAverages.size());
  }
  if (lastProgress.Magnitude() > maxSpeedOnRelease) {
    lastProgress = engine::Vector3::ClampMagnitude(lastProgress, maxSpeedOnRelease);
  }
  draggingProgressAverages.clear();
}

void QZBasicDragObjectLerper::OnClamping() {
  // Without this the glide would go on repeating the step made before the clamping.
  lastProgress = engine::Vector3::Zero();
  draggingProgressAverages.clear();
}

}  // namespace QZCommon
