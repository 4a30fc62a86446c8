#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;

// The pairs of colliders in contact, recomputed at each physics step, and the enter / stay /
// exit callbacks on the components of both objects.
//
// A pair is a trigger pair when either collider is a trigger; triggers need no rigid body, so
// objects moved only through their transform raise them too. Two solid colliders form a
// collision pair only when at least one has a non-kinematic rigid body. Colliders of the same
// object or the same rigid body never pair.
class ContactTracker {
 public:
  void Update(const std::vector<Collider*>& colliders);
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
  };
  enum class Phase { Enter, Stay, Exit };

  static bool Alive(const Pair& pair);
  static void Deliver(Phase phase, const Pair& pair, bool sideA);
  void DeliverEnterOrStay(Phase phase, const Key& key);
  static void DeliverExit(const Pair& pair);

  std::map<Key, Pair> pairs_;
};

}  // namespace engine
