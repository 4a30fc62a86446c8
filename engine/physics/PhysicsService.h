#pragma once
#include <cstdint>
#include <vector>

#include "engine/loop/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class Collider;
class Rigidbody;

// The physics world of a run: its colliders and bodies, the query settings and the fixed step
// (registered as a Physics frame hook): bodies are integrated, dynamic bodies pushed out of the
// static and kinematic colliders they sank into, then contacts recomputed.
class PhysicsService : public WorldService {
 public:
  PhysicsService();
  ~PhysicsService() override;

  // Whether queries hit trigger colliders unless a query says otherwise.
  bool queriesHitTriggers = true;
  // Whether ray casts hit the back side of mesh triangles.
  bool queriesHitBackfaces = false;
  Vector3 gravity{0.0f, -9.81f, 0.0f};

  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  // Enabled colliders on active objects, in the order they joined.
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  const std::vector<Rigidbody*>& Bodies() const { return bodies_; }
  size_t ContactPairCount() const { return contacts_.PairCount(); }
  // The tree over the colliders' boxes, brought up to date with every move, resize, addition
  // and removal since it was last used; queries call this first.
  const ColliderTree& QueryTree();

  void Step(float dt);

 private:
  World* world_ = nullptr;
  int hook_ = 0;
  uint64_t nextOrder_ = 1;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  ContactTracker contacts_;
  void Refit(Collider* collider);

  ColliderTree tree_;
  std::vector<Collider*> joined_;   // not in the tree yet
  std::vector<Collider*> stamped_;  // whose shapes can change without telling
  // The pose and shape epochs the tree's boxes were measured at.
  uint64_t treePoses_ = 0;
  uint64_t treeShapes_ = 0;
};

}  // namespace engine
