#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// One point where two colliders touch, seen from `thisCollider`.
struct ContactPoint {
  Vector3 point;
  // Points away from the other collider, toward this one.
  Vector3 normal;
  // Negative while the shapes overlap: minus the depth.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
