#include "engine/physics/PhysicsService.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/Rigidbody.h"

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
}

void PhysicsService::RemoveCollider(Collider* collider) {
  if (!collider->registered_) return;
  collider->registered_ = false;
  std::erase(colliders_, collider);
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
}

}  // namespace engine
