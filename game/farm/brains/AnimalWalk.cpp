#include "game/farm/brains/AnimalWalk.h"

#include "engine/tween/Tweens.h"

namespace farm {

engine::Tween WalkAlong(engine::Transform* walker, const std::vector<engine::Vector3>& points, float speed,
                        std::function<void()> onArrive) {
  return engine::Tweens::Path(walker, points, speed, engine::PathType::Linear, engine::PathMode::Full3D, 10)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete(std::move(onArrive));
}

}  // namespace farm
