/*
 * Builds a follow object's flight tween from an authored path's settings, while the caller
 * supplies the waypoints and the duration, so a different route can reuse the same timing and
 * easing.
 */
#include "game/farm/critters/BeePath.h"

#include "engine/tween/Tweens.h"

namespace farm {

engine::Tween BeePath::Fly(engine::Transform* follower, std::span<const engine::Vector3> waypoints,
                           const engine::PathAnimation& settings, float duration) {
  return engine::Tweens::Path(follower, waypoints, duration, settings.pathType, settings.pathMode, settings.pathResolution)
      .SetDelay(settings.delay)
      .SetUpdate(settings.updateType)
      .SetEase(settings.easeType)
      .SetEase(settings.easeCurve);
}

}  // namespace farm
