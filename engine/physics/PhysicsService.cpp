#include "engine/physics/PhysicsService.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeField.h"

namespace engine {

PhysicsService::PhysicsService() : world_(&World::Current()) {
  hook_ = world_->AddFrameHook(FrameHook::PhysicsStep,
                               [this] { Step(static_cast<float>(world_->GetClock().fixedDeltaTime)); });
}

PhysicsService::~PhysicsService() { world_->RemoveFrameHook(hook_); }

void PhysicsService::AddCollider(Collider* collider) {
  if (collider->registered_) return;
  collider->registered_ = true;
  collider->order_ = nextOrder_++;
  colliders_.push_back(collider);
  // Its box is measured at the next query, once the code adding it has set its sizes.
  joined_.push_back(collider);
  if (collider->ShapeHasStamp()) stamped_.push_back(collider);
}

void PhysicsService::RemoveCollider(Collider* collider) {
  if (!collider->registered_) return;
  collider->registered_ = false;
  std::erase(colliders_, collider);
  std::erase(joined_, collider);
  std::erase(stamped_, collider);
  tree_.Remove(collider->treeLeaf_);
  collider->treeLeaf_ = ColliderTree::kNone;
  contacts_.Remove(collider);
}

void PhysicsService::AddBody(Rigidbody* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsService::RemoveBody(Rigidbody* body) { std::erase(bodies_, body); }

void PhysicsService::Step(float dt) {
  const std::vector<Rigidbody*> bodies = bodies_;
  for (Rigidbody* body : bodies) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) continue;
    world_->Guard(body, "physics step", [&] { body->Integrate(dt, gravity); });
  }
  ContactTracker::Velocities impact;
  for (const Rigidbody* body : bodies_) impact[body] = body->velocity;
  ContactSolver::Resolve(bodies_, colliders_);
  contacts_.Update(colliders_, impact);
  // The bodies have moved: the tree follows now rather than in the next frame's first query.
  QueryTree();
}

const ColliderTree& PhysicsService::QueryTree() {
  for (Collider* collider : joined_) {
    if (!collider->registered_ || collider->treeLeaf_ != ColliderTree::kNone) continue;
    collider->treeStamp_ = collider->CurrentStamp();
    collider->treeLeaf_ = tree_.Insert(collider, collider->GetBounds());
  }
  joined_.clear();
  const uint64_t poses = Transform::PoseEpoch();
  const uint64_t shapes = ShapeEpoch();
  if (poses != treePoses_ || shapes != treeShapes_) {
    // Something moved or was resized: every box is measured again, each pose checked once.
    for (Collider* collider : colliders_) Refit(collider);
    treePoses_ = poses;
    treeShapes_ = shapes;
    return tree_;
  }
  // Only what can change without telling needs a look.
  for (Collider* collider : stamped_) {
    if (!(collider->CurrentStamp() == collider->treeStamp_)) Refit(collider);
  }
  return tree_;
}

void PhysicsService::Refit(Collider* collider) {
  collider->treeStamp_ = collider->CurrentStamp();
  tree_.Update(collider->treeLeaf_, collider->GetBounds());
}

}  // namespace engine
