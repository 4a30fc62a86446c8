/*
 * Moves dynamic bodies out of the supports they overlap and takes away the velocity that drives
 * them in. Resolve picks the bodies, ResolveBody splits the colliders into the body's own and its
 * supports, and FindDeepest is run over those pairs to keep one worst overlap. A pass corrects
 * that overlap alone and the next one measures again, since a push out of one surface can change
 * the depth in another.
 */
#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool BoxesOverlap(const Bounds& a, const Bounds& b) {
  const Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
  return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
         amax.z >= bmin.z;
}

// Something a dynamic body rests on: a solid collider without a body or on a kinematic one.
bool IsSupport(const Collider* collider, const Rigidbody* self) {
  if (collider->isTrigger) return false;
  const Rigidbody* body = collider->AttachedRigidbody();
  if (!body) return true;
  return body != self && body->isKinematic && body->detectCollisions;
}

struct Deepest {
  bool found = false;
  ShapeContact contact;
  const Collider* other = nullptr;
};

// The deepest overlap of `mine` with `other`; the normal points toward `mine`.
void FindDeepest(const Collider& mine, const Collider& other, Deepest& deepest) {
  const Bounds mineBounds = mine.GetBounds();
  const Bounds otherBounds = other.GetBounds();
  if (!BoxesOverlap(mineBounds, otherBounds)) return;
  std::vector<ConvexShape> shapesA, shapesB;
  mine.CollectShapes(otherBounds, shapesA);
  for (const ConvexShape& a : shapesA) {
    const Bounds boundsA = a.GetBounds();
    // The region is only a hint: ConvexCollider ignores it, so the piece's own box is checked here
    // before the other side is collected.
    if (!BoxesOverlap(boundsA, otherBounds)) continue;
    shapesB.clear();
    other.CollectShapes(boundsA, shapesB);
    for (const ConvexShape& b : shapesB) {
      ShapeContact contact;
      if (!Narrowphase::Overlap(a, b, &contact)) continue;
      // `deepest` carries over between calls, so this compares across the collider pairs of the
      // whole pass; on equal depths the first found stays.
      if (!deepest.found || contact.depth > deepest.contact.depth) {
        deepest.found = true;
        deepest.contact = contact;
        deepest.other = &other;
      }
    }
  }
}

}  // namespace

void ContactSolver::Resolve(const std::vector<Rigidbody*>& bodies, const std::vector<Collider*>& colliders) {
  for (Rigidbody* body : bodies) {
    if (body->isKinematic || !body->detectCollisions || body->IsSleeping()) continue;
    ResolveBody(*body, colliders);
  }
}

void ContactSolver::ResolveBody(Rigidbody& body, const std::vector<Collider*>& colliders) {
  std::vector<const Collider*> own, supports;
  for (const Collider* c : colliders) {
    if (c->AttachedRigidbody() == &body) {
      if (!c->isTrigger) own.push_back(c);
    } else if (IsSupport(c, &body)) {
      supports.push_back(c);
    }
  }
  if (own.empty() || supports.empty()) return;

  Transform* transform = body.GetTransform();
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    Deepest deepest;
    for (const Collider* mine : own) {
      for (const Collider* other : supports) FindDeepest(*mine, *other, deepest);
    }
    if (!deepest.found) return;
    const Vector3 normal = deepest.contact.normal;

    // A depth of 0.05 gives a push of 0.0499; at or below kSlop the push is zero, but the velocity
    // is still corrected.
    Vector3 push = normal * std::max(0.0f, deepest.contact.depth - kSlop);
    for (int axis = 0; axis < 3; ++axis) {
      // Relies on the freeze flags for Y and Z being the next two bits after X.
      if (body.constraints & (kFreezePositionX << axis)) push[axis] = 0.0f;
    }
    if (push.SqrMagnitude() > 0.0f) transform->SetPosition(transform->Position() + push);

    const Rigidbody* otherBody = deepest.other->AttachedRigidbody();
    const Vector3 surfaceVelocity = otherBody ? otherBody->velocity : Vector3::Zero();
    const Vector3 relative = body.velocity - surfaceVelocity;
    const float into = Vector3::Dot(relative, normal);
    // Already leaving the surface, yet the push may have exposed another overlap, so the remaining
    // passes still run.
    if (into >= 0.0f) continue;
    // No bounce: the approach along the normal is removed, and friction takes sliding speed
    // in proportion to the approach it stopped.
    const Vector3 sliding = relative - normal * into;
    const float slide = sliding.Magnitude();
    const float brake = kFriction * -into;
    Vector3 change = -normal * into;
    // With 5 into the surface and 4 along it, brake is 3, so three quarters of the sliding goes
    // and 1 is left; the first case also keeps a zero slide out of the division.
    change -= slide <= brake ? sliding : sliding * (brake / slide);
    for (int axis = 0; axis < 3; ++axis) {
      if (body.constraints & (kFreezePositionX << axis)) change[axis] = 0.0f;
    }
    body.velocity += change;
  }
}

}  // namespace engine
