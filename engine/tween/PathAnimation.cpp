/*
 * Builds a tween along the authored waypoints, in world or local space, and leaves the shared
 * settings to AuthoredTween. It reads the fields each time a tween is made, so later changes to
 * them show only in the next one.
 */
#include "engine/tween/PathAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

void PathAnimation::Reflect(Fields<PathAnimation>& f) {
  f.Add("waypoints", &PathAnimation::waypoints)
      .Add("pathType", &PathAnimation::pathType)
      .Add("pathMode", &PathAnimation::pathMode)
      .Add("pathResolution", &PathAnimation::pathResolution)
      .Add("isClosedPath", &PathAnimation::isClosedPath)
      .Add("isLocal", &PathAnimation::isLocal)
      .Add("isSpeedBased", &PathAnimation::isSpeedBased)
      .Add("lookAhead", &PathAnimation::lookAhead);
}

Tween PathAnimation::CreateTween() {
  Transform* transform = GetTransform();
  Tween t = isLocal ? Tweens::LocalPath(transform, waypoints, duration, pathType, pathMode, pathResolution)
                    : Tweens::Path(transform, waypoints, duration, pathType, pathMode, pathResolution);
  // SetClosed does nothing once a tween has started, so the loop must be closed here while it is
  // new.
  t.SetSpeedBased(isSpeedBased).SetClosed(isClosedPath).SetLookAhead(lookAhead);
  return t;
}

}  // namespace engine
