#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/MoveDirections.h"

namespace farm {

// Faces a hen or chick the way it moves and makes it hop.
class ChickenMovement : public engine::Component {
  ENGINE_TYPE(ChickenMovement, engine::Component)

 public:
  static void Reflect(engine::Fields<ChickenMovement>& f) { f.Add("currentDirection", &ChickenMovement::currentDirection); }

  MoveDirections currentDirection = MoveDirections::Right;
  engine::Vector3 lastPosition;

  void StartJump();

  void Start() override;
  void Update() override;
};

// Flips `transform`'s facing by the sign of the motion's x; no sideways motion keeps it.
void FaceByMotion(engine::Transform* transform, engine::Vector3 motion, MoveDirections& direction);

}  // namespace farm
