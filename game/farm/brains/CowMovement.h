#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/MoveDirections.h"

namespace farm {

// Faces a cow the way it walks; Rotate sets a facing outright.
class CowMovement : public engine::Component {
  ENGINE_TYPE(CowMovement, engine::Component)

 public:
  static void Reflect(engine::Fields<CowMovement>& f) { f.Add("currentDirection", &CowMovement::currentDirection); }

  MoveDirections currentDirection = MoveDirections::Left;
  engine::Vector3 lastPosition;

  void Rotate(MoveDirections newDirection);

  void Awake() override;
  void Update() override;
};

}  // namespace farm
