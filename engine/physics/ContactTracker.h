#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;

// The pairs of colliders in contact, recomputed at each physics step, and the enter / stay /
// exit callbacks on the components of both objects.
//
// A pair is a trigger pair when either collider is a trigger. Every pair needs a rigid body on
// at least one side: a trigger pair any body (a kinematic one moved through its transform
// counts), a collision pair a non-kinematic one. Two colliders without bodies never pair, so
// static scenery under a static trigger raises nothing. Colliders of the same object or the
// same rigid body never pair.
class ContactTracker {
 public:
  // Bodies' velocities as they were before the contact step pushed them apart (the speed of
  // the impact, which a collision record reports); a body missing there reads its velocity.
  using Velocities = std::unordered_map<const Rigidbody*, Vector3>;
  void Update(const std::vector<Collider*>& colliders, const Velocities& impactVelocities = {});
  // Ends every pair of a collider that leaves the physics world, raising the exits now.
  void Remove(Collider* collider);
  size_t PairCount() const { return pairs_.size(); }

 private:
  struct Key {
    uint64_t first;
    uint64_t second;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    ObjectHandle handleA, handleB;
    Collider* a = nullptr;  // the one registered first
    Collider* b = nullptr;
    bool trigger = false;
    bool entered = false;
    std::vector<ContactPoint> contacts;  // seen from a
    Vector3 velocityA, velocityB;        // of the bodies of a and b at this step
  };
  enum class Phase { Enter, Stay, Exit };

  static bool Alive(const Pair& pair);
  static void Deliver(Phase phase, const Pair& pair, bool sideA);
  void DeliverEnterOrStay(Phase phase, const Key& key);
  static void DeliverExit(const Pair& pair);

  std::map<Key, Pair> pairs_;
};

}  // namespace engine
