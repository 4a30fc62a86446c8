/*
 * Decides when a dragged object skips the base class's easing. OnPointedObjectChanged arms a
 * one-shot flag, and whichever move method next runs with a target consumes it.
 */
#include "toolkit/input/QZMultiSurfacesDragObjectLerper.h"

namespace QZCommon {

OptionalVector3 QZMultiSurfacesDragObjectLerper::MoveOnUpdateWithoutPhysicsWhenDragged(engine::Vector3 currentPos,
                                                                                      OptionalVector3 targetPos,
                                                                                      bool isOnSurface) {
  // Leaving before the flag is read keeps a pending jump armed until a frame that has a target.
  if (!targetPos) return std::nullopt;
  if (moveInstantlyToTargetPos) {
    moveInstantlyToTargetPos = false;
    return targetPos;
  }
  return QZBasicDragObjectLerper::MoveOnUpdateWithoutPhysicsWhenDragged(currentPos, targetPos, isOnSurface);
}

OptionalVector3 QZMultiSurfacesDragObjectLerper::MoveOnFixedUpdateWithPhysicsWhenDragged(
    engine::Vector3 currentPos, OptionalVector3 targetPos, bool isOnSurface, engine::Vector3 currentVelocity) {
  if (!targetPos) return std::nullopt;
  if (moveInstantlyToTargetPos) {
    moveInstantlyToTargetPos = false;
    // A body cannot jump: it only loses its velocity for this step.
    targetPos = currentPos;
  }
  return QZBasicDragObjectLerper::MoveOnFixedUpdateWithPhysicsWhenDragged(currentPos, targetPos, isOnSurface,
                                                                         currentVelocity);
}

void QZMultiSurfacesDragObjectLerper::OnPointedObjectChanged() {
  // With interpolation on, the flag is left alone and the base class eases across.
  if (!interpolateBetweenObjects) moveInstantlyToTargetPos = true;
}

}  // namespace QZCommon
