/*
 * Walks a transform along a path at constant speed and switches the animal between its walk and
 * idle animations. isMoving is true from the start of a tweened walk until OnPathCompleted.
 */
#include "game/farm/yard/FarmScreenAnimal.h"

#include "engine/tween/Tweens.h"

namespace farm {

engine::Transform* FarmScreenAnimal::Moved() const {
  return transformToMove ? transformToMove.Get() : GetTransform();
}

void FarmScreenAnimal::PlayAnimation(AnimalAnimationType animationType) {
  if (animal) animal->PlayAnimation(animationType);
}

void FarmScreenAnimal::MoveToMinigame(const std::vector<engine::Vector3>& path, float distance) {
  walk.Kill();
  // These cases give no usable duration, so the animal jumps to the last point, or stays put on an
  // empty path, and completes at once.
  if (path.empty() || distance <= 0.0f || speed <= 0.0f) {
    if (!path.empty()) Moved()->SetPosition(path.back());
    OnPathCompleted();
    return;
  }
  isMoving = true;
  engine::Ref<FarmScreenAnimal> self(this);
  // Duration follows from length and speed: 6 units at speed 1.5 take 4 seconds. Linear easing
  // keeps the pace even.
  walk = engine::Tweens::Path(Moved(), path, distance / speed, engine::PathType::Linear, engine::PathMode::Full3D, 10)
             .SetEase(engine::Ease::Linear)
             .OnComplete([self] {
               if (self) self->OnPathCompleted();
             });
  PlayAnimation(AnimalAnimationType::Walk);
}

void FarmScreenAnimal::OnPathCompleted() {
  PlayAnimation(AnimalAnimationType::Idle);
  isMoving = false;
}

}  // namespace farm
