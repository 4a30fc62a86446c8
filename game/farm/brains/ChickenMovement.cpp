#include "game/farm/brains/ChickenMovement.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace farm {

void FaceByMotion(engine::Transform* transform, engine::Vector3 motion, MoveDirections& direction) {
  const float x = motion.Normalized().x;
  const bool flip = (x < 0.0f && direction == MoveDirections::Right) || (x > 0.0f && direction == MoveDirections::Left);
  if (!flip) return;
  engine::Vector3 scale = transform->LocalScale();
  scale.x = -scale.x;
  transform->SetLocalScale(scale);
  direction = direction == MoveDirections::Right ? MoveDirections::Left : MoveDirections::Right;
}

void ChickenMovement::Start() { lastPosition = GetTransform()->Position(); }

void ChickenMovement::Update() {
  const engine::Vector3 position = GetTransform()->Position();
  FaceByMotion(GetTransform(), position - lastPosition, currentDirection);
  lastPosition = position;
}

void ChickenMovement::StartJump() {
  engine::Transform* transform = GetTransform();
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::LocalMoveY(transform, 1.5f, 0.2f))
      .Append(engine::Tweens::LocalMoveY(transform, 0.0f, 0.2f))
      .SetTarget(transform);
}

}  // namespace farm
