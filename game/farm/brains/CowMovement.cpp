/*
 * Turns the cow by comparing its position with that of the previous Update and passing the
 * difference to FaceByMotion. Rotate skips the motion and sets scale and currentDirection
 * together.
 */
#include "game/farm/brains/CowMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/farm/brains/ChickenMovement.h"

namespace farm {

// Without this the first Update would measure a move from lastPosition's initial value.
void CowMovement::Awake() { lastPosition = GetTransform()->Position(); }

void CowMovement::Update() {
  const engine::Vector3 position = GetTransform()->Position();
  FaceByMotion(GetTransform(), position - lastPosition, currentDirection);
  lastPosition = position;
}

void CowMovement::Rotate(MoveDirections newDirection) {
  engine::Vector3 scale = GetTransform()->LocalScale();
  // Left is a positive x scale and Right a negative one. Taking the absolute value first keeps the
  // size and makes repeated calls harmless: -1.2 turned Left gives 1.2, and again 1.2.
  scale.x = newDirection == MoveDirections::Left ? std::fabs(scale.x) : -std::fabs(scale.x);
  GetTransform()->SetLocalScale(scale);
  currentDirection = newDirection;
}

}  // namespace farm
