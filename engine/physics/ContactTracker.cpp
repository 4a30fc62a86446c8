/*
 * Finds which colliders touch at a step, compares them with the pairs of the step before and
 * raises the callbacks for the difference. Update sweeps the boxes along x, tests shapes through
 * Touching, moves the result into pairs_ and only then delivers exits, enters and stays, in that
 * order. Callbacks may destroy objects or call Remove, so delivery checks handles through Alive
 * and works on copies, with enters and stays looked up by key. The `entered` flag ties the steps
 * together: it decides whether a pair gets an enter, a stay or an exit.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr size_t kMaxContacts = 16;

struct Entry {
  Collider* collider;
  Bounds bounds;
  Rigidbody* body;
  SceneObject* object;
};

bool BoxesOverlap(const Bounds& a, const Bounds& b) {
  const Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
  return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
         amax.z >= bmin.z;
}

bool Dynamic(const Rigidbody* body) { return body && !body->isKinematic; }

// Shape against shape; stops at the first overlap unless contacts are wanted.
bool Touching(const Entry& a, const Entry& b, bool wantContacts, std::vector<ContactPoint>& contacts) {
  std::vector<ConvexShape> shapesA, shapesB;
  a.collider->CollectShapes(b.bounds, shapesA);
  for (const ConvexShape& sa : shapesA) {
    const Bounds boundsA = sa.GetBounds();
    if (!BoxesOverlap(boundsA, b.bounds)) continue;
    shapesB.clear();
    b.collider->CollectShapes(boundsA, shapesB);
    for (const ConvexShape& sb : shapesB) {
      ShapeContact contact;
      if (!Narrowphase::Overlap(sa, sb, wantContacts ? &contact : nullptr)) continue;
      if (!wantContacts) return true;
      contacts.push_back({contact.point, contact.normal, -contact.depth, a.collider, b.collider});
      if (contacts.size() >= kMaxContacts) return true;
    }
  }
  return !contacts.empty();
}

Vector3 BodyVelocity(const Collider* c, const ContactTracker::Velocities& impact) {
  const Rigidbody* body = c->AttachedRigidbody();
  if (!body) return Vector3::Zero();
  auto it = impact.find(body);
  return it == impact.end() ? body->velocity : it->second;
}

// The collider's object, then its rigid body's object when that is another one.
std::vector<ObjectHandle> Receivers(const Collider* c) {
  // Handles rather than pointers, because a callback on the first object may destroy the second.
  std::vector<ObjectHandle> objects{c->GetSceneObject()->Handle()};
  if (const Rigidbody* body = c->AttachedRigidbody(); body && body->GetSceneObject() != c->GetSceneObject()) {
    objects.push_back(body->GetSceneObject()->Handle());
  }
  return objects;
}

}  // namespace

void ContactTracker::Update(const std::vector<Collider*>& colliders, const Velocities& impactVelocities) {
  std::vector<Entry> entries;
  entries.reserve(colliders.size());
  for (Collider* c : colliders) {
    Rigidbody* body = c->AttachedRigidbody();
    if (body && !body->detectCollisions) continue;
    entries.push_back({c, c->GetBounds(), body, c->GetSceneObject()});
  }
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting by the low x edge lets the sweep stop early, and a stable sort keeps the input order
  // for equal edges.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t x, size_t y) { return entries[x].bounds.Min().x < entries[y].bounds.Min().x; });

  std::map<Key, Pair> found;
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const Entry& first = entries[order[oi]];
    const float reach = first.bounds.Max().x;
    for (size_t oj = oi + 1; oj < order.size(); ++oj) {
      const Entry& second = entries[order[oj]];
      // If `first` spans x 0 to 2 and this one begins at 2.5, the rest begin there or later, so
      // none can reach it.
      if (second.bounds.Min().x > reach) break;
      if (!BoxesOverlap(first.bounds, second.bounds)) continue;
      if (first.object == second.object) continue;
      if (first.body && first.body == second.body) continue;
      const bool trigger = first.collider->isTrigger || second.collider->isTrigger;
      if (trigger && !first.body && !second.body) continue;
      if (!trigger && !Dynamic(first.body) && !Dynamic(second.body)) continue;
      // The sides follow PhysicsOrder, not the sweep, whose order changes as things move;
      // otherwise a lasting pair could swap its key and look like an exit and an enter.
      const bool firstIsA = first.collider->PhysicsOrder() < second.collider->PhysicsOrder();
      const Entry& a = firstIsA ? first : second;
      const Entry& b = firstIsA ? second : first;
      Pair pair;
      if (!Touching(a, b, !trigger, pair.contacts)) continue;
      pair.a = a.collider;
      pair.b = b.collider;
      pair.handleA = a.collider->Handle();
      pair.handleB = b.collider->Handle();
      pair.trigger = trigger;
      pair.velocityA = BodyVelocity(a.collider, impactVelocities);
      pair.velocityB = BodyVelocity(b.collider, impactVelocities);
      found.emplace(Key{a.collider->PhysicsOrder(), b.collider->PhysicsOrder()}, std::move(pair));
    }
  }

  std::vector<Pair> exits;
  std::vector<Key> enters, stays;
  for (auto& [key, old] : pairs_) {
    auto it = found.find(key);
    // A pair that turned from solid to trigger, or back, ends as its old kind; the new one keeps
    // `entered` false and so gets an enter.
    if (it == found.end() || it->second.trigger != old.trigger) {
      // No enter was delivered, so no exit is owed.
      if (!old.entered) continue;
      // BodyVelocity reads through the collider pointers, which may dangle unless the handles
      // still resolve.
      if (Alive(old)) {
        old.velocityA = BodyVelocity(old.a, impactVelocities);
        old.velocityB = BodyVelocity(old.b, impactVelocities);
      }
      exits.push_back(old);
      continue;
    }
    it->second.entered = old.entered;
  }
  // Only keys are kept, because callbacks may change pairs_ while the lists are walked.
  for (auto& [key, pair] : found) (pair.entered ? stays : enters).push_back(key);
  // The new set must be in place before the callbacks, so that a Remove called from one acts on
  // the current pairs.
  pairs_ = std::move(found);

  for (const Pair& pair : exits) DeliverExit(pair);
  for (const Key& key : enters) DeliverEnterOrStay(Phase::Enter, key);
  for (const Key& key : stays) DeliverEnterOrStay(Phase::Stay, key);
}

void ContactTracker::Remove(Collider* collider) {
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      // Collected first and delivered after the loop: an exit callback may call Remove again,
      // which could invalidate `it`.
      if (it->second.entered) ended.push_back(std::move(it->second));
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& pair : ended) DeliverExit(pair);
}

// The stored addresses are compared with what the handles resolve to and are not dereferenced, so
// this works for destroyed colliders too.
bool ContactTracker::Alive(const Pair& pair) {
  return Object::Resolve(pair.handleA) == pair.a && Object::Resolve(pair.handleB) == pair.b;
}

void ContactTracker::DeliverEnterOrStay(Phase phase, const Key& key) {
  // A callback may end the pair (by disabling a collider); later deliveries then skip it.
  auto find = [&]() -> Pair* {
    auto it = pairs_.find(key);
    return it == pairs_.end() ? nullptr : &it->second;
  };
  Pair* pair = find();
  // Skips an enter already given and a stay for a pair not entered, which can come up if a
  // callback runs Update itself.
  if (!pair || (phase == Phase::Enter) == pair->entered) return;
  // Set before the callbacks, so that if one removes the pair, Remove sees it as entered and
  // raises its exit.
  pair->entered = true;
  const Pair copy = *pair;
  Deliver(phase, copy, true);
  if (find() && Alive(copy)) Deliver(phase, copy, false);
}

void ContactTracker::DeliverExit(const Pair& pair) {
  if (!Alive(pair)) return;
  Deliver(Phase::Exit, pair, true);
  if (Alive(pair)) Deliver(Phase::Exit, pair, false);
}

void ContactTracker::Deliver(Phase phase, const Pair& pair, bool sideA) {
  Collider* self = sideA ? pair.a : pair.b;
  Collider* other = sideA ? pair.b : pair.a;
  Collision record;
  if (!pair.trigger) {
    record.collider = other;
    record.rigidbody = other->AttachedRigidbody();
    // If a moves at 3 along x toward a resting b, a is told -3 and b is told 3.
    record.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    if (phase != Phase::Exit) {
      record.contacts = pair.contacts;
      if (!sideA) {
        for (ContactPoint& c : record.contacts) {
          c.normal = -c.normal;
          std::swap(c.thisCollider, c.otherCollider);
        }
      }
    }
  }
  World& world = World::Current();
  const ObjectHandle otherHandle = other->Handle();
  for (ObjectHandle objectHandle : Receivers(self)) {
    auto* object = static_cast<SceneObject*>(Object::Resolve(objectHandle));
    if (!object) continue;
    std::vector<ObjectHandle> targets;
    // Components are listed by handle up front, since a callback may add or remove some; added
    // ones are not called in this delivery.
    for (Component* c : object->Components()) targets.push_back(c->Handle());
    for (ObjectHandle h : targets) {
      auto* c = static_cast<Component*>(Object::Resolve(h));
      // Checked for each component: an earlier callback may have destroyed this one or the other
      // collider.
      if (!c || Object::Resolve(otherHandle) != other) continue;
      if (pair.trigger) {
        switch (phase) {
          case Phase::Enter: world.Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); }); break;
          case Phase::Stay: world.Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); }); break;
          case Phase::Exit: world.Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); }); break;
        }
      } else {
        switch (phase) {
          case Phase::Enter: world.Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(record); }); break;
          case Phase::Stay: world.Guard(c, "OnCollisionStay", [&] { c->OnCollisionStay(record); }); break;
          case Phase::Exit: world.Guard(c, "OnCollisionExit", [&] { c->OnCollisionExit(record); }); break;
        }
      }
    }
  }
}

}  // namespace engine
