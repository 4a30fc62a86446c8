#pragma once
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// Keeps dynamic bodies out of static and kinematic colliders, run after the bodies move: each
// dynamic body is pushed out of the deepest overlap along its normal, loses the velocity into
// the surface (no bounce) and, in proportion, sliding velocity (friction). Dynamic bodies do not
// push each other: there is no stacking. A little overlap is left on purpose, so a resting body
// keeps touching what it rests on and its collision pair stays instead of flickering.
class ContactSolver {
 public:
  static constexpr float kFriction = 0.6f;
  static constexpr float kSlop = 1e-4f;
  static constexpr int kIterations = 4;

  static void Resolve(const std::vector<Rigidbody*>& bodies, const std::vector<Collider*>& colliders);

 private:
  static void ResolveBody(Rigidbody& body, const std::vector<Collider*>& colliders);
};

}  // namespace engine
